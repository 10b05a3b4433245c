// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The panel plotter on a canvas: frame, axes, and one curve point per column, truncated
// toward zero and drawn upward from the axis row.
#include "platform/core/Canvas.h"
#include "platform/core/RecordedPicture.h"
#include "Rividuzivozer/PanelPlotter.h"
#include "tests/headless/Pictures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace pictures;
using Rividuzivozer::WaveParameters;

namespace {

constexpr TPixel Grey = 0xFFC8C8C8u;

const TRect Panel1 = Bounds(8, 16, 329, 89);
const TRect Panel3 = Bounds(8, 208, 329, 177);

TRecordedPicture GreyWindow()
{
    return TRecordedPicture({460, 420}, 1, Grey);
}

// A panel plotted on a grey window at the given clock.
TPicture Plotted(const TRect& panel, int curve, const WaveParameters& parameters = {}, double clock = 0)
{
    Rividuzivozer::WaveModel model;
    model.SimTime = clock;
    TRecordedPicture window = GreyWindow();
    TCanvas canvas(window);
    Rividuzivozer::DrawPanel(canvas, panel, curve, model, parameters);
    return std::move(window).Release();
}

struct TPixelCase {
    std::string Name;
    TDevicePoint Point;
    TPixel Color;
};

TEST(PanelPlotter, FrameAxesAndBackground)
{
    const TPicture pixels = Plotted(Panel1, 1);
    const std::vector<TPixelCase> cases{
        // Frame round the bounds, pen 2 wide.
        {"frame top left", {8, 16}, Black},
        {"frame top right", {337, 16}, Black},
        {"frame bottom right", {337, 105}, Black},
        {"frame bottom left", {8, 105}, Black},
        {"frame reaches a row above the top", {200, 15}, Black},
        {"nothing two rows above the top", {200, 14}, Grey},
        {"background inside top left", {20, 30}, White},
        {"background inside bottom right", {335, 103}, White},
        // Vertical axis on column 38 from row 95 up to row 26; horizontal axis on row 60 from
        // column 33 to column 327.
        {"vertical axis bottom", {38, 95}, Black},
        {"vertical axis top", {38, 26}, Black},
        {"above the vertical axis", {38, 24}, White},
        {"below the vertical axis", {38, 97}, White},
        {"horizontal axis left end", {33, 60}, Black},
        {"left of the horizontal axis", {31, 60}, White},
        {"right of the horizontal axis", {328, 60}, White},
    };
    for (const TPixelCase& pixel : cases)
        EXPECT_EQ(pixels.Pixel(pixel.Point.X, pixel.Point.Y), pixel.Color) << pixel.Name;
}

// At clock 0 with frequency 300 the values of the first columns are 0, 15.57, 28.64,
// 37.11 and 39.66.
TEST(PanelPlotter, FirstCurvePointsAtClockZero)
{
    const TPicture pixels = Plotted(Panel1, 1);
    const std::vector<TPixelCase> cases{
        {"column 0 on the axis", {38, 60}, Red}, {"column 1: 15", {39, 45}, Red}, {"column 2: 28", {40, 32}, Red},
        {"column 3: 37", {41, 23}, Red},         {"column 4: 39", {42, 21}, Red},
    };
    for (const TPixelCase& pixel : cases)
        EXPECT_EQ(pixels.Pixel(pixel.Point.X, pixel.Point.Y), pixel.Color) << pixel.Name;
}

// The curve's extremes at clock 0 are 39.66 (column 4) and -37.08 (column 12): truncated
// toward zero they stand 39 above and 37 below the axis, the pen reaching one row beyond.
TEST(PanelPlotter, ValuesTruncateTowardZero)
{
    const TPicture pixels = Plotted(Panel1, 1);
    const std::optional<TDeviceRect> red = BoundsOf(pixels, Red);
    ASSERT_TRUE(red.has_value());
    EXPECT_EQ(red->Top, 60 - 39 - 1);
    EXPECT_EQ(red->Bottom - 1, 60 + 37);
    EXPECT_EQ(pixels.Pixel(50, 97), Red);
}

TEST(PanelPlotter, CurveRunsFromTheVerticalAxisToTenPixelsShortOfTheRightEdge)
{
    // Clock 4: the envelope's centre at column 160, the carrier visible across the panel.
    const std::optional<TDeviceRect> red = BoundsOf(Plotted(Panel1, 1, {}, 4), Red);
    ASSERT_TRUE(red.has_value());
    EXPECT_EQ(red->Left, 37);
    EXPECT_EQ(red->Right - 1, 327);
}

// A flat line two pixels thick on the axis row, from the vertical axis to the curve's end.
TEST(PanelPlotter, StartValuesGiveAFlatSumOnTheAxis)
{
    const std::pair<const char*, double> clocks[]{
        {"clock 0", 0.0}, {"clock 2.5", 2.5}, {"clock 5, packet mid-panel", 5.0}, {"clock 9.95, last before the wrap", 9.95}};
    for (const auto& [name, clock] : clocks) {
        SCOPED_TRACE(name);
        const TPicture pixels = Plotted(Panel3, 3, {}, clock);
        EXPECT_EQ(PixelsOf(pixels, Purple).size(), 2u * 291u);
        EXPECT_EQ(BoundsOf(pixels, Purple), (TDeviceRect{37, 295, 328, 297}));
    }
}

TEST(PanelPlotter, CurveColourFollowsTheCurve)
{
    const std::pair<int, TPixel> curves[]{{1, Red}, {2, Blue}, {3, Purple}};
    for (const auto& [curve, color] : curves) {
        SCOPED_TRACE(testing::Message() << "curve " << curve);
        const TPicture pixels = Plotted(Panel3, curve, {300, 250, 0}, 3);
        EXPECT_GT(PixelsOf(pixels, color).size(), 300u);
        for (const TPixel other : {Red, Blue, Purple})
            if (other != color) {
                EXPECT_TRUE(PixelsOf(pixels, other).empty());
            }
    }
}

TEST(PanelPlotter, UnknownCurveOrNarrowPanelLeavesFrameAndAxesAlone)
{
    const std::pair<TRect, int> cases[]{{Panel1, 0}, {Panel1, 4}, {Bounds(8, 16, 39, 89), 2}, {Bounds(8, 16, 0, 89), 2}};
    for (const auto& [panel, curve] : cases) {
        SCOPED_TRACE(testing::Message() << "curve " << curve << ", width " << panel.Width());
        const TPicture pixels = Plotted(panel, curve, {300, 300, 90}, 0);
        EXPECT_TRUE(PixelsOf(pixels, Red).empty());
        EXPECT_TRUE(PixelsOf(pixels, Blue).empty());
        EXPECT_TRUE(PixelsOf(pixels, Purple).empty());
        EXPECT_EQ(pixels.Pixel(panel.Left, panel.Top), Black);
        EXPECT_EQ(pixels.Pixel(panel.Left + 30, panel.Top + 20), Black);
    }
}

// Width 40 plots column 0 alone: the stroke from the axis point to the first value.
TEST(PanelPlotter, WidthFortyPlotsOneVerticalStroke)
{
    const TPicture pixels = Plotted(Bounds(8, 16, 40, 89), 2, {300, 300, 90}, 0);
    EXPECT_EQ(PixelsOf(pixels, Blue).size(), 2u * 42u);
    EXPECT_EQ(BoundsOf(pixels, Blue), (TDeviceRect{37, 19, 39, 61}));
}

// The plotter keeps what it drew and the waves' values from panel to panel; tick after tick, with
// the parameters changing and something drawn over the panels, its picture is the one painted
// afresh, panel by panel, by a plotter that knows nothing.
TEST(PanelPlotter, TickAfterTickAsPaintedAfresh)
{
    const TRect panels[] = {Panel1, Bounds(8, 112, 329, 89), Panel3};
    TRecordedPicture kept = GreyWindow();
    TRecordedPicture afresh = GreyWindow();
    TCanvas keptCanvas(kept);
    Rividuzivozer::PanelPlotter plotter;
    Rividuzivozer::WaveModel model;
    WaveParameters parameters;
    for (int tick = 1; tick <= 230; ++tick) {
        model.AdvanceClock(false);
        if (tick == 40)
            parameters = {300, 360, 90};
        if (tick == 90)
            parameters.p2 = -170;
        if (tick % 50 == 0) {
            TCanvas afreshCanvas(afresh);
            for (TCanvas* canvas : {&keptCanvas, &afreshCanvas}) {
                canvas->Brush.Color = clBlue;
                canvas->FillRect({100, 50, 140, 300});
            }
        }
        for (int curve = 1; curve <= 3; ++curve) {
            plotter.DrawPanel(keptCanvas, panels[curve - 1], curve, model, parameters);
            TCanvas canvas(afresh);
            Rividuzivozer::DrawPanel(canvas, panels[curve - 1], curve, model, parameters);
        }
        ASSERT_TRUE(SamePixels(kept.Pixels(), afresh.Pixels())) << "tick " << tick;
    }
}

TEST(PanelPlotter, ReachOfPacketsIsWhereTheyReachAPixel)
{
    const std::pair<int, int> cases[]{{1, 290}, {2, 290}, {1, 10}, {2, 1}, {1, 0}};
    for (const auto& [waves, columns] : cases) {
        SCOPED_TRACE(testing::Message() << waves << " wave(s), " << columns << " columns");
        Rividuzivozer::WaveModel model;
        for (int tick = 0; tick < 200; ++tick) {
            model.AdvanceClock(false);
            const Rividuzivozer::ColumnReach reach = Rividuzivozer::ReachOfPackets(model, waves, columns);
            for (int column = 0; column < columns; ++column) {
                const bool inside = column >= reach.first && column <= reach.last;
                ASSERT_EQ(inside, !model.BelowOnePixel(column, waves)) << "clock " << model.SimTime << ", column " << column;
            }
        }
    }
}

} // namespace
