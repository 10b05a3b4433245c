// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Véletlen" at two starts of Rividuzivozer, a moment apart, from one and the same process
// image: the phases wave 2 takes at its wraps differ, since the form seeds the random engine
// from the clock when it is first activated.
#include "platform/core/Application.h"
#include "platform/headless/Headless.h"
#include "Rividuzivozer/Main.h"
#include "tests/InChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

constexpr int Wraps = 3;
// The clock wraps every 200 ticks, give or take its rounding: one wrap falls in each stretch.
constexpr int TicksAStretch = 201;

// The program started anew: its window shown and activated, "Véletlen" ticked, then the phases
// after its first wraps.
std::string PhasesOfAStart()
{
    auto form = CreateFormObject<Rividuzivozer::TForm1>();
    form->Timer1.SetEnabled(false);
    form->Show();
    headless::TSession::Instance().DeliverPending();
    form->CheckBox1.SetChecked(true);
    std::string phases;
    for (int tick = 1; tick <= Wraps * TicksAStretch; ++tick) {
        form->Timer1.Fire();
        if (tick % TicksAStretch == 0)
            phases += form->Edit2.Text() + ' ';
    }
    return phases;
}

} // namespace

TEST(RandomPhases, TwoStartsAtDifferentTimesGiveDifferentPhases)
{
    const std::string first = OutputOfChild(PhasesOfAStart);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::string second = OutputOfChild(PhasesOfAStart);
    EXPECT_NE(first, "180 180 180 ") << "no wrap drew a phase";
    EXPECT_NE(first, second);
}
