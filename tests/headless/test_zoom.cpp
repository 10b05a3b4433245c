// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of zoom every front end shares: the factors a user may ask for, the steps of the
// zoom keys, full screen and back, the fit of a form into a viewport and the logical client area
// that leaves; and where a finger's press counts as a spin arrow's.
#include "platform/core/DesktopZoom.h"
#include "platform/core/Zoom.h"
#include "platform/web/TouchAreas.h"
#include "tests/headless/Pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TParseCase {
    std::string Name;
    std::string Text;
    std::optional<double> Factor;
};

TEST(Zoom, FactorsFromTextInRangeOnly)
{
    const std::optional<double> none;
    const std::vector<TParseCase> cases{
        {"whole", "2", 2},
        {"decimal point", "1.5", 1.5},
        {"decimal comma, as Hungarian writes it", "0,75", 0.75},
        {"least", "0.5", 0.5},
        {"most", "4.00", 4},
        {"empty", "", none},
        {"not a number", "abc", none},
        {"zero", "0", none},
        {"below the least", "0.49", none},
        {"above the most", "9", none},
        {"just above the most", "4.001", none},
        {"exponent", "1e9", none},
        {"negative", "-2", none},
        {"infinity", "inf", none},
        {"point without a fraction", "2.", none},
        {"fraction without a whole part", ".5", none},
        {"trailing text", "2x", none},
        {"leading space", " 2", none},
        {"digits without end", "0000000000002", none},
    };
    for (const TParseCase& parse : cases)
        EXPECT_EQ(zoom::Parse(parse.Text), parse.Factor) << parse.Name << ": \"" << parse.Text << '"';
}

struct TKeysCase {
    std::string Name;
    std::vector<TZoomCommand> Commands;
    double Start;
    double Zoom;
};

TEST(Zoom, KeysStepThroughTheSteps)
{
    using enum TZoomCommand;
    const std::vector<TKeysCase> cases{
        {"in twice", {In, In}, 1.0, 1.5},
        {"in to the most and no further", {In, In, In, In, In, In, In, In}, 1.0, 4.0},
        {"in and out again", {In, In, In, Out}, 1.0, 1.5},
        {"out from 1 stays", {Out}, 1.0, 1.0},
        {"reset from 3", {Reset}, 3.0, 1.0},
        {"in from a factor between steps", {In}, 1.7, 2.0},
        {"out from a factor between steps", {Out}, 1.7, 1.5},
        {"in from below the steps", {In}, 0.5, 1.0},
        {"out from below the steps stays", {Out}, 0.5, 0.5},
    };
    for (const TKeysCase& keys : cases) {
        SCOPED_TRACE(keys.Name);
        TDesktopZoom desktop(keys.Start);
        for (TZoomCommand command : keys.Commands)
            desktop.Apply(command);
        EXPECT_DOUBLE_EQ(desktop.Zoom(), keys.Zoom);
        EXPECT_FALSE(desktop.FullScreen());
    }
}

TEST(Zoom, FullScreenFitsAndLeavesWithTheZoomOfBefore)
{
    TDesktopZoom desktop(1);
    EXPECT_TRUE(desktop.Apply(TZoomCommand::In));
    EXPECT_FALSE(desktop.Apply(TZoomCommand::LeaveFullScreen));

    EXPECT_TRUE(desktop.Apply(TZoomCommand::ToggleFullScreen));
    EXPECT_TRUE(desktop.FullScreen());
    desktop.Fit(2.5);
    EXPECT_DOUBLE_EQ(desktop.Zoom(), 2.5);
    // The form fills the screen already: the zoom keys leave it so.
    EXPECT_FALSE(desktop.Apply(TZoomCommand::In));
    EXPECT_FALSE(desktop.Apply(TZoomCommand::Reset));
    EXPECT_DOUBLE_EQ(desktop.Zoom(), 2.5);

    EXPECT_TRUE(desktop.Apply(TZoomCommand::LeaveFullScreen));
    EXPECT_FALSE(desktop.FullScreen());
    EXPECT_DOUBLE_EQ(desktop.Zoom(), 1.25);
    // Out of full screen a fit is for no one.
    desktop.Fit(3);
    EXPECT_DOUBLE_EQ(desktop.Zoom(), 1.25);

    EXPECT_TRUE(desktop.Apply(TZoomCommand::ToggleFullScreen));
    desktop.Fit(2);
    EXPECT_TRUE(desktop.Apply(TZoomCommand::ToggleFullScreen));
    EXPECT_DOUBLE_EQ(desktop.Zoom(), 1.25);
}

struct TViewportCase {
    std::string Name;
    double Width;
    double Height;
    TSize Design;
    double Zoom;
};

TEST(Zoom, FitKeepsTheWholeFormInView)
{
    const TSize interference{451, 418};
    const std::vector<TViewportCase> cases{
        {"projector, the height limits", 1920, 1080, interference, 1080.0 / 418},
        {"phone upright, the width limits", 390, 844, interference, 390.0 / 451},
        {"phone on its side", 844, 390, interference, 390.0 / 418},
        {"the design size", 451, 418, interference, 1},
        {"a viewport of fractions", 1092.8, 614.4, interference, 614.4 / 418},
        {"the oscillator on a projector", 1920, 1080, {283, 283}, 1080.0 / 283},
        {"no viewport at all", 0, 0, interference, 1.0 / 16},
    };
    for (const TViewportCase& view : cases) {
        SCOPED_TRACE(view.Name);
        const double fit = zoom::Fit(view.Width, view.Height, view.Design);
        EXPECT_DOUBLE_EQ(fit, view.Zoom);
        if (view.Width > 0) {
            EXPECT_LE(view.Design.Width * fit, view.Width + 1e-9);
            EXPECT_LE(view.Design.Height * fit, view.Height + 1e-9);
        }
    }
}

TEST(Zoom, LogicalClientCoversTheViewport)
{
    const std::vector<TViewportCase> cases{
        // 1920 / 2.5837... is 743.1: rounded up, so that the picture reaches the right edge.
        {"projector fitted", 1920, 1080, {744, 418}, 1080.0 / 418},
        {"phone upright fitted", 390, 844, {451, 977}, 390.0 / 451},
        {"at 1", 451, 418, {451, 418}, 1},
        {"at 1.5", 677, 627, {452, 418}, 1.5},
        {"nothing is still a pixel", 0, 0, {1, 1}, 2},
    };
    for (const TViewportCase& view : cases)
        EXPECT_EQ(zoom::LogicalSize(view.Width, view.Height, view.Zoom), view.Design) << view.Name;
}

// The Rividuzivozer window's controls that take input, and its spin arrows.
const std::array<TRect, 4> InterferenceInputs{Bounds(352, 32, 57, 26), Bounds(360, 120, 57, 26),
                                              Bounds(360, 168, 57, 26), Bounds(360, 200, 81, 17)};
const std::array<TRect, 2> InterferenceSpins{Bounds(417, 120, 15, 21), Bounds(417, 168, 15, 21)};

TEST(TouchAreas, SpinArrowsReachIntoTheFreeSpaceAroundThem)
{
    const TRect client = Bounds(0, 0, 451, 418);
    const std::vector<TSpinTouchAreas> areas = SpinTouchAreas(InterferenceSpins, InterferenceInputs, client);
    ASSERT_EQ(areas.size(), 2u);

    // The edit boxes stop them on the left; the gap of 27 between the two spins is shared, 13
    // each; the check box stops the lower arrow of the second.
    EXPECT_EQ(areas[0].Up, Bounds(417, 104, 31, 27));
    EXPECT_EQ(areas[0].Down, Bounds(417, 131, 31, 23));
    EXPECT_EQ(areas[1].Up, Bounds(417, 155, 31, 24));
    EXPECT_EQ(areas[1].Down, Bounds(417, 179, 31, 21));

    std::vector<TRect> touch;
    for (const TSpinTouchAreas& spin : areas)
        touch.insert(touch.end(), {spin.Up, spin.Down});
    for (std::size_t i = 0; i < touch.size(); ++i) {
        for (const TRect& input : InterferenceInputs)
            EXPECT_FALSE(Intersects(touch[i], input));
        for (std::size_t j = i + 1; j < touch.size(); ++j)
            EXPECT_FALSE(Intersects(touch[i], touch[j]));
    }
}

TEST(TouchAreas, StayInsideANarrowClient)
{
    // A window cut off just right of the arrows, and just above the first.
    const TRect client = Bounds(0, 115, 434, 300);
    const std::vector<TSpinTouchAreas> areas = SpinTouchAreas(InterferenceSpins, InterferenceInputs, client);
    ASSERT_FALSE(areas.empty());
    EXPECT_EQ(areas[0].Up, Bounds(417, 115, 17, 16));
    for (const TSpinTouchAreas& spin : areas) {
        EXPECT_EQ(Overlap(spin.Up, client), spin.Up);
        EXPECT_EQ(Overlap(spin.Down, client), spin.Down);
    }
}

} // namespace
