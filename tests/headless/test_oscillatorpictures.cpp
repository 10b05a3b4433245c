// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Vavedivurar's picture after every tick of a scripted run, held against its recording: more
// than a turn of the ellipse, through resizes larger, smaller, to a single pixel and back to
// the design size.
#include "platform/core/Application.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/headless/Recordings.h"
#include "Vavedivurar/Main.h"

#include <gtest/gtest.h>

namespace {

TEST(OscillatorPictures, TickByTickAsRecorded)
{
    auto form = CreateFormObject<Vavedivurar::TForm1>();
    form->Timer1.SetEnabled(false);
    headless::THeadlessWindow& window = headless::WindowOf(*form);
    form->Show();
    headless::TSession::Instance().DeliverPending();

    const recordings::ScriptedEvents resizes{
        {100, [&] { window.Resize({400, 350}); }},
        {180, [&] { window.Resize({150, 120}); }},
        {240, [&] { window.Resize({1, 1}); }},
        {260, [&] { window.Resize({283, 283}); }},
        {330, [&] { window.Resize({200, 300}); }},
    };
    EXPECT_EQ(recordings::PlayAgainstRecording("oscillator", *form, form->Timer1, 400, resizes), "");
}

} // namespace
