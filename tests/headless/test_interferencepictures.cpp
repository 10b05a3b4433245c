// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rividuzivozer's picture after every tick of a scripted run, held against its recording: the
// packets through two wraps with random phases, spin clicks and arrow keys, and resizes larger,
// smaller and back.
#include "platform/core/Application.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "Rividuzivozer/Main.h"
#include "tests/headless/Recordings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

using headless::THeadlessCheckBox;
using headless::THeadlessSpinArrows;

namespace {

// Numbers in [0, 1) from a seeded Mersenne twister, 53 bits of two draws each: the same on
// every standard library, as a distribution's are not.
class TRecordedRandom {
public:
    explicit TRecordedRandom(std::uint32_t seed)
        : engine_(seed)
    {
    }

    double Next()
    {
        const std::uint64_t low = engine_();
        const std::uint64_t high = engine_();
        return static_cast<double>((low | high << 32) >> 11) / static_cast<double>(std::uint64_t{1} << 53);
    }

private:
    std::mt19937 engine_;
};

void Click(THeadlessSpinArrows& arrows, int direction, int times)
{
    for (int i = 0; i < times; ++i) {
        arrows.Press(direction);
        arrows.Release();
    }
}

TEST(InterferencePictures, TickByTickAsRecorded)
{
    auto form = CreateFormObject<Rividuzivozer::TForm1>();
    form->Timer1.SetEnabled(false);
    headless::THeadlessWindow& window = headless::WindowOf(*form);
    form->Show();
    headless::TSession::Instance().DeliverPending();
    TRecordedRandom random(20261215);
    form->PhaseRandom = [&random] { return random.Next(); };
    auto& frequency = window.ControlAs<THeadlessSpinArrows>("UpDown1");
    auto& phase = window.ControlAs<THeadlessSpinArrows>("UpDown2");
    auto key = [&window](const char* box, const char* key) {
        window.Control(box)->Key(key);
    };

    const recordings::ScriptedEvents events{
        {20, [&] { Click(frequency, +1, 3); }},
        {60, [&] { Click(phase, -1, 5); }},
        {90, [&] { window.Resize({600, 500}); }},
        {120, [&] { key("Edit1", "Up"); }},
        {150, [&] { window.ControlAs<THeadlessCheckBox>("CheckBox1").Click(); }},
        {230, [&] { window.Resize({300, 200}); }},
        {260, [&] { window.Resize({451, 418}); }},
        {300, [&] { Click(frequency, -1, 12); }},
        {350, [&] { key("Edit2", "Down"); }},
        {420, [&] { window.Resize({100, 100}); }},
    };
    EXPECT_EQ(recordings::PlayAgainstRecording("interference", *form, form->Timer1, 450, events), "");
}

} // namespace
