// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two windows of one demo in one program run apart: ticked different numbers of times they
// show different pictures, and the one behind, ticked up to the other, shows the same picture,
// so neither window's ticks moved the other's clock, trail or plot.
#include "platform/core/Application.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "Rividuzivozer/Main.h"
#include "Vavedivurar/Main.h"

#include <gtest/gtest.h>

namespace {

headless::TSession& Session()
{
    return headless::TSession::Instance();
}

template <class Form>
std::unique_ptr<Form> Shown()
{
    auto form = CreateFormObject<Form>();
    form->Timer1.SetEnabled(false);
    form->Show();
    Session().DeliverPending();
    return form;
}

template <class Form>
void Tick(Form& form, int ticks)
{
    for (int tick = 0; tick < ticks; ++tick) {
        form.Timer1.Fire();
        Session().DeliverPending();
    }
}

template <class Form>
void ExpectTwoWindowsRunApart()
{
    const auto ahead = Shown<Form>();
    const auto behind = Shown<Form>();
    const auto sameShown = [&] { return SamePixels(headless::WindowOf(*ahead).Shown(), headless::WindowOf(*behind).Shown()); };
    Tick(*ahead, 60);
    Tick(*behind, 30);
    EXPECT_FALSE(sameShown());
    Tick(*behind, 30);
    EXPECT_TRUE(sameShown());
}

} // namespace

TEST(FormsTogether, TwoInterferenceWindowsRunApart)
{
    ExpectTwoWindowsRunApart<Rividuzivozer::TForm1>();
}

TEST(FormsTogether, TwoOscillatorWindowsRunApart)
{
    ExpectTwoWindowsRunApart<Vavedivurar::TForm1>();
}
