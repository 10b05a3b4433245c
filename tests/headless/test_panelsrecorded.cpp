// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three panels of Rividuzivozer at chosen ticks of two runs of the packets, one at the
// start values and one after the spin arrows set another frequency and phase, held against
// their recording: tests/recorded/panels-ratio-<R>.txt, R the pixel ratio the form draws at,
// a screen's ratio times the zoom. The browser and Windows editions' tests hold their panels to
// the very same recording, so that all draw the panels alike, pixel for pixel.
#include "platform/core/Application.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "Rividuzivozer/Main.h"
#include "tests/headless/Recordings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

using headless::THeadlessSpinArrows;
using headless::TSession;

namespace {

// The ticks recorded: of the first run at the start values, and of the second, whose settings
// the spin arrows change just before its first tick (201).
const std::set<int> RecordedTicks{1, 40, 80, 120, 160, 199, 200, 201, 240, 280, 320, 360, 399};
constexpr int SecondRun = 201;
constexpr int FrequencyUps = 4; // 300 to 340
constexpr int PhaseDowns = 9;   // 180 to 90

struct TRatio {
    double Screen;
    double Zoom;
};

void PrintTo(const TRatio& ratio, std::ostream* out)
{
    *out << "screen " << ratio.Screen << ", zoom " << ratio.Zoom;
}

class PanelsRecorded : public testing::TestWithParam<TRatio> {
protected:
    void TearDown() override { TSession::Instance().SetScreenRatio(1); }
};

void Click(THeadlessSpinArrows& arrows, int direction, int times)
{
    for (int i = 0; i < times; ++i) {
        arrows.Press(direction);
        arrows.Release();
    }
}

TEST_P(PanelsRecorded, AtChosenTicksAsRecorded)
{
    const TRatio ratio = GetParam();
    TSession::Instance().SetScreenRatio(ratio.Screen);
    auto form = CreateFormObject<Rividuzivozer::TForm1>();
    form->Timer1.SetEnabled(false);
    headless::THeadlessWindow& window = headless::WindowOf(*form);
    form->Show();
    window.SetZoom(ratio.Zoom);
    TSession::Instance().DeliverPending();
    ASSERT_EQ(form->Pixels().Ratio(), ratio.Screen * ratio.Zoom);

    std::vector<std::string> lines;
    for (int tick = 1; tick <= *RecordedTicks.rbegin(); ++tick) {
        if (tick == SecondRun) {
            Click(window.ControlAs<THeadlessSpinArrows>("UpDown1"), +1, FrequencyUps);
            Click(window.ControlAs<THeadlessSpinArrows>("UpDown2"), -1, PhaseDowns);
        }
        form->Timer1.Fire();
        if (!RecordedTicks.contains(tick))
            continue;
        std::string line = std::to_string(tick) + ' ' + form->Edit1.Text() + ' ' + form->Edit2.Text();
        for (const TBevel* bevel : {&form->Bevel1, &form->Bevel2, &form->Bevel3})
            line += ' ' + recordings::PanelHash(form->Pixels(), bevel->BoundsRect());
        lines.push_back(line);
    }

    const std::string name = recordings::PanelsName(form->Pixels().Ratio());
    // What a zoom draws is held to the recording its screen's ratio alone has made.
    if (ratio.Zoom == 1)
        recordings::KeepSeen(name, "tick, frequency and phase of wave 2, then a hash of each panel "
                                   "(tests/headless/test_panelsrecorded.cpp)",
                             lines);
    const std::vector<std::string> recorded = recordings::Lines(name);
    ASSERT_FALSE(recorded.empty()) << "nothing recorded as " << name;
    EXPECT_EQ(lines, recorded);
}

INSTANTIATE_TEST_SUITE_P(ScreenRatios, PanelsRecorded,
                         testing::Values(TRatio{1, 1}, TRatio{1.25, 1}, TRatio{1.5, 1}, TRatio{2, 1}));
INSTANTIATE_TEST_SUITE_P(ZoomSteps, PanelsRecorded,
                         testing::Values(TRatio{1, 1.25}, TRatio{1, 1.5}, TRatio{1, 2}));

} // namespace
