// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Vavedivurar form: its design, the scene driven tick by tick with the timer stopped,
// checked pixel by pixel at coordinates worked out by hand for the design size, its tick rate,
// and the centre a resize moves.
#include "platform/core/Application.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/headless/Pictures.h"
#include "Vavedivurar/Main.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>

using namespace pictures;
using headless::TSession;
using Vavedivurar::TForm1;

namespace {

TSession& Session()
{
    return TSession::Instance();
}

class OscillatorForm : public testing::Test {
protected:
    OscillatorForm()
        : form_(CreateFormObject<TForm1>())
    {
        form_->Timer1.SetEnabled(false);
    }

    TPixel At(int x, int y) const { return form_->Pixels().Pixel(x, y); }
    // Whether a pixel of color lies in the logical rectangle (left, top, width, height).
    bool HasColorIn(const TRect& area, TPixel color) const
    {
        const TPicture& pixels = form_->Pixels();
        for (int y = std::max(area.Top, 0); y < std::min(area.Bottom, pixels.Height()); ++y)
            for (int x = std::max(area.Left, 0); x < std::min(area.Right, pixels.Width()); ++x)
                if (pixels.Pixel(x, y) == color)
                    return true;
        return false;
    }

    std::unique_ptr<TForm1> form_;
};

TEST_F(OscillatorForm, DesignLayout)
{
    const headless::THeadlessWindow& window = headless::WindowOf(*form_);
    EXPECT_EQ(window.Caption(), "Harmonikus oszcillátor");
    EXPECT_EQ(window.PlacedAt(), Bounds(200, 150, 283, 283));
    EXPECT_EQ(form_->Width(), 283);
    EXPECT_EQ(form_->Height(), 283);
    EXPECT_EQ(form_->Color(), clWhite);
    EXPECT_EQ(form_->Pixels().Ratio(), 1.0);
    EXPECT_EQ(form_->Shape1.BoundsRect(), Bounds(128, 24, 8, 8));
    EXPECT_EQ(form_->Shape2.BoundsRect(), Bounds(129, 32, 7, 7));
    // The creation event has run: clock and trail at their start.
    EXPECT_EQ(form_->Model.SimTime, 0.0);
    EXPECT_EQ(form_->Model.TrailX, 0);
    EXPECT_EQ(form_->Model.TrailY, 50);
}

// A hundred ticks a second of the session's clock, from the timer the form starts with.
TEST(OscillatorTimer, TicksEveryTenMilliseconds)
{
    auto form = CreateFormObject<TForm1>();
    EXPECT_TRUE(form->Timer1.Enabled());
    form->Show();
    Session().DeliverPending();
    const long long before = Session().TimerEvents();
    Session().Advance(1000);
    EXPECT_EQ(Session().TimerEvents() - before, 100);
}

struct TDotCase {
    std::string Label;
    double ClockBefore;
    int RedLeft, BlueLeft, BlueTop;
};

void PrintTo(const TDotCase& row, std::ostream* out)
{
    *out << row.Label;
}

class DotPositions : public OscillatorForm, public testing::WithParamInterface<TDotCase> {};

TEST_P(DotPositions, EachDotPaintedWhereItNowStands)
{
    const TDotCase& dots = GetParam();
    form_->Model.SimTime = dots.ClockBefore;
    form_->Timer1.Fire();

    const int red = dots.RedLeft, blue = dots.BlueLeft, top = dots.BlueTop;
    EXPECT_EQ(form_->Shape1.BoundsRect(), Bounds(red, 24, 8, 8));
    EXPECT_EQ(form_->Shape2.BoundsRect(), Bounds(blue, top, 7, 7));

    // Outline on its left and right edges, fill inside, nothing of it just outside.
    EXPECT_EQ(At(red - 1, 28), White);
    EXPECT_EQ(At(red, 28), Black);
    EXPECT_EQ(At(red + 4, 28), Red);
    EXPECT_EQ(At(red + 7, 28), Black);
    EXPECT_EQ(At(red + 8, 28), White);
    EXPECT_EQ(At(blue - 1, top + 3), White);
    EXPECT_EQ(At(blue, top + 3), Black);
    EXPECT_EQ(At(blue + 3, top + 3), Blue);
    EXPECT_EQ(At(blue + 6, top + 3), Black);
    EXPECT_EQ(At(blue + 7, top + 3), White);
}

INSTANTIATE_TEST_SUITE_P(
    Oscillator, DotPositions,
    // sin(2t)·100 = 1.99986…, cos(2t)·50 = 49.990…
    testing::Values(TDotCase{"FirstTick", 0.0, 139, 139, 187},
                    // The clock that puts the dots at offset -1.5 over the top of the ellipse, less
                    // one tick: the red dot truncates 136.5, the blue one adds -1 to 138.
                    TDotCase{"RedTruncatesTheSumBlueTheOffset", (std::numbers::pi + std::asin(0.015)) / 2 - 0.01, 136,
                             137, 89}),
    [](const testing::TestParamInfo<TDotCase>& info) { return info.param.Label; });

TEST_F(OscillatorForm, FirstTrailSegment)
{
    form_->Timer1.Fire();

    // From the creation point (141, 191) to (141 - 7, 141 + 49). Its start lies in the blue
    // dot's new box (139..145, 187..193), repainted after the handler: the dot covers it there.
    EXPECT_EQ(At(134, 190), Black);
    EXPECT_TRUE(At(136, 190) == Black || At(136, 191) == Black);
    EXPECT_EQ(At(133, 190), White);
    EXPECT_EQ(At(141, 191), Blue);
    EXPECT_EQ(At(140, 191), Blue);
}

struct TScenePixel {
    std::string Label;
    // cppcheck-suppress unusedStructMember ; read through GetParam(), which cppcheck does not follow
    TPoint Point;
    TPixel Color;
};

void PrintTo(const TScenePixel& row, std::ostream* out)
{
    *out << row.Label;
}

class ScenePixels : public OscillatorForm, public testing::WithParamInterface<TScenePixel> {};

TEST_P(ScenePixels, AfterTheFirstTick)
{
    form_->Timer1.Fire();
    EXPECT_EQ(At(GetParam().Point.X, GetParam().Point.Y), GetParam().Color);
}

INSTANTIATE_TEST_SUITE_P(Oscillator, ScenePixels,
                         testing::Values(TScenePixel{"RedLineLeftEnd", {41, 27}, Red},
                                         TScenePixel{"RedLineRightEnd", {241, 27}, Red},
                                         TScenePixel{"RedLineBetweenItsEnds", {200, 27}, Red},
                                         TScenePixel{"LeftOfTheRedLine", {40, 27}, White},
                                         TScenePixel{"RightOfTheRedLine", {242, 27}, White},
                                         TScenePixel{"RedLineOnePixelThick", {200, 28}, White},
                                         TScenePixel{"RedLineErasedWhereTheDotLeft", {130, 27}, White},
                                         TScenePixel{"PositionAxisLeftEnd", {10, 141}, Black},
                                         TScenePixel{"PositionAxisRightEnd", {263, 141}, Black},
                                         TScenePixel{"LeftOfThePositionAxis", {9, 141}, White},
                                         TScenePixel{"RightOfThePositionAxis", {264, 141}, White},
                                         TScenePixel{"MomentumAxisTop", {141, 45}, Black},
                                         TScenePixel{"MomentumAxisBottom", {141, 243}, Black},
                                         TScenePixel{"AboveTheMomentumAxis", {141, 44}, White},
                                         TScenePixel{"BelowTheMomentumAxis", {141, 244}, White},
                                         TScenePixel{"MomentumAxisOnePixelThick", {142, 100}, White},
                                         TScenePixel{"BlueDotsDesignPlaceRepainted", {132, 35}, White}),
                         [](const testing::TestParamInfo<TScenePixel>& info) { return info.param.Label; });

struct TCaption {
    std::string Label;
    // cppcheck-suppress unusedStructMember ; read through GetParam(), which cppcheck does not follow
    TRect Cell;
    TPixel Color;
};

void PrintTo(const TCaption& row, std::ostream* out)
{
    *out << row.Label;
}

class Captions : public OscillatorForm, public testing::WithParamInterface<TCaption> {};

TEST_P(Captions, DrawnInTheirCellsByTheFirstTick)
{
    EXPECT_FALSE(HasColorIn(GetParam().Cell, GetParam().Color));
    form_->Timer1.Fire();
    EXPECT_TRUE(HasColorIn(GetParam().Cell, GetParam().Color));
}

INSTANTIATE_TEST_SUITE_P(Oscillator, Captions,
                         testing::Values(TCaption{"XOfTheLine", Bounds(246, 18, 12, 16), Red},
                                         TCaption{"ConfigurationSpace", Bounds(5, 2, 40, 16), Red},
                                         TCaption{"POfTheMomentumAxis", Bounds(146, 50, 12, 16), Black},
                                         TCaption{"XOfThePositionAxis", Bounds(253, 143, 12, 16), Black},
                                         TCaption{"PhaseSpace", Bounds(20, 50, 40, 16), Black}),
                         [](const testing::TestParamInfo<TCaption>& info) { return info.param.Label; });

TEST_F(OscillatorForm, CaptionFont)
{
    form_->Timer1.Fire();
    EXPECT_EQ(form_->Canvas.Font.Name, "MS Sans Serif");
    EXPECT_EQ(form_->Canvas.Font.Size, 12);
    EXPECT_EQ(form_->Canvas.Font.Style, fsBold | fsItalic);
    // 16-pixel bold letters carry the long caption well past x = 230; the window's 11-pixel
    // regular font would end it near 170.
    EXPECT_TRUE(HasColorIn(Bounds(230, 2, 25, 16), Red));
}

TEST_F(OscillatorForm, RepaintedAreasComeBackAndTrailGoesOn)
{
    form_->Timer1.Fire();
    EXPECT_EQ(At(130, 27), White);
    EXPECT_EQ(At(138, 190), White);

    form_->Timer1.Fire();
    form_->Timer1.Fire();
    // The line is drawn again over the red dot's design place; the trail has run forward
    // through (136, 190) to (138, 190), clear of the dot's boxes at left 141 and 143.
    EXPECT_EQ(At(130, 27), Red);
    EXPECT_EQ(At(138, 190), Black);
    EXPECT_EQ(form_->Shape2.BoundsRect(), Bounds(143, 187, 7, 7));
}

TEST_F(OscillatorForm, ResizeMovesTheCentre)
{
    form_->Show();
    Session().DeliverPending();
    form_->Timer1.Fire();

    headless::WindowOf(*form_).Resize({383, 383});
    ASSERT_EQ(form_->Width(), 383);
    ASSERT_EQ(form_->Height(), 383);
    form_->Timer1.Fire();

    // The new centre is (191, 191): line, axes and captions round it.
    EXPECT_EQ(At(291, 27), Red);
    EXPECT_EQ(At(292, 27), White);
    EXPECT_EQ(At(191, 45), Black);
    EXPECT_EQ(At(191, 343), Black);
    EXPECT_EQ(At(363, 191), Black);
    EXPECT_TRUE(HasColorIn(Bounds(296, 18, 12, 16), Red));
    EXPECT_EQ(form_->Shape2.BoundsRect(), Bounds(191, 237, 7, 7));
    // The second trail segment, (-7, 49) to (-5, 49) from the new centre.
    EXPECT_EQ(At(184, 240), Black);
    EXPECT_EQ(At(186, 240), Black);
    // Nothing joins it to the first segment's end at (134, 190).
    EXPECT_EQ(At(146, 202), White);
    EXPECT_EQ(At(159, 215), White);
    EXPECT_EQ(At(171, 227), White);
    // What was drawn round the old centre stays.
    EXPECT_EQ(At(134, 190), Black);
    EXPECT_EQ(At(41, 27), Red);
    EXPECT_EQ(At(141, 45), Black);
    EXPECT_EQ(At(263, 141), Black);
    EXPECT_TRUE(HasColorIn(Bounds(246, 18, 12, 16), Red));
}

} // namespace
