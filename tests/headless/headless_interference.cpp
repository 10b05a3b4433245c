// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Smoke test while the headless front end is built up.
#include "platform/core/Application.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "Rividuzivozer/Main.h"

#include <gtest/gtest.h>

TEST(Interference, TicksOnTheSessionClock)
{
    auto form = CreateFormObject<Rividuzivozer::TForm1>();
    form->Show();
    headless::TSession& session = headless::TSession::Instance();
    const long long before = session.TimerEvents();
    session.Advance(10'000);
    EXPECT_EQ(session.TimerEvents() - before, 200);
    EXPECT_EQ(form->Model.SimTime, 0.0);
}
