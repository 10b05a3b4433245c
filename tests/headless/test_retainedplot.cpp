// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The retained plot against the drawing it stands for: tick after tick, with the curve moving,
// other drawings over it and the picture resized, its picture must be the very picture that
// drawing the background and then the curve with LineTo gives; and the rows it keeps for each
// column must be the pixels LineTo paints.
#include "platform/core/Canvas.h"
#include "platform/core/Raster.h"
#include "platform/core/RecordedPicture.h"
#include "platform/core/RetainedPlot.h"
#include "tests/headless/Pictures.h"
#include "tests/headless/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

using namespace pictures;

namespace {

constexpr TPixel Grey = 0xFFC8C8C8u;
constexpr TPixel Green = 0xFF00FF00u;
constexpr TSize PictureSize{200, 130};

TDeviceSize DeviceSize(TSize size, double ratio)
{
    return {static_cast<int>(size.Width * ratio), static_cast<int>(size.Height * ratio)};
}

TRecordedPicture Picture(double ratio, TPixel fill = Grey)
{
    return TRecordedPicture(DeviceSize(PictureSize, ratio), ratio, fill);
}

// A box with a frame and a cross of axes: a panel, not quite the demo's.
const TRect Area{19, 14, 152, 97};

void DrawBackground(TCanvas& canvas)
{
    canvas.Pen = {clBlack, 2};
    canvas.Brush = {clWhite, bsSolid};
    canvas.FillRect({20, 15, 151, 96});
    canvas.MoveTo(20, 15);
    canvas.LineTo(151, 15);
    canvas.LineTo(151, 96);
    canvas.LineTo(20, 96);
    canvas.LineTo(20, 15);
    canvas.MoveTo(50, 90);
    canvas.LineTo(50, 25);
    canvas.MoveTo(45, 55);
    canvas.LineTo(140, 55);
}

void DrawPlainly(TCanvas& canvas, const std::vector<TPoint>& curve, const TPen& pen)
{
    DrawBackground(canvas);
    canvas.Pen = pen;
    canvas.MoveTo(curve.front().X, curve.front().Y);
    for (std::size_t i = 1; i < curve.size(); ++i)
        canvas.LineTo(curve[i].X, curve[i].Y);
}

// A curve from the axis with one point a column, as the panels draw, or with x steps of 0 to 3
// when `uneven`; now and then it reaches out of the box.
std::vector<TPoint> RandomCurve(TSeededRandom& random, bool uneven)
{
    std::vector<TPoint> curve{{50, 55}};
    int x = 50;
    while (x < 140) {
        x += uneven ? random.Below(4) : 1;
        const int reach = random.Below(10) == 0 ? 60 : 40;
        curve.push_back({x, 55 - reach + random.Below(2 * reach + 1)});
    }
    return curve;
}

// The same points in device pixels at ratio 1.
std::vector<TDevicePoint> AtRatioOne(const std::vector<TPoint>& curve)
{
    std::vector<TDevicePoint> points(curve.size());
    std::transform(curve.begin(), curve.end(), points.begin(), [](TPoint point) { return TDevicePoint{point.X, point.Y}; });
    return points;
}

// Moves some points, as a tick moves a stretch of the curve, or none.
void MoveSomePoints(TSeededRandom& random, std::vector<TPoint>& curve)
{
    const int size = static_cast<int>(curve.size());
    const int first = random.Below(size);
    const int last = std::min(size - 1, first + random.Below(30));
    for (int i = first; i <= last && random.Below(4) != 0; ++i)
        curve[static_cast<std::size_t>(i)].Y += random.Between(-12, 13);
}

TEST(RetainedPlot, ColumnsAreThePixelsLineToPaints)
{
    const std::pair<int, bool> cases[]{{1, false}, {2, false}, {3, true}, {4, true}};
    for (const auto& [penWidth, uneven] : cases) {
        SCOPED_TRACE(testing::Message() << "pen " << penWidth << (uneven ? ", steps of 0 to 3 columns" : ", a point a column"));
        TSeededRandom random(7 + penWidth);
        for (int trial = 0; trial < 8; ++trial) {
            const std::vector<TPoint> curve = RandomCurve(random, uneven);
            TRecordedPicture picture = Picture(1, White);
            TCanvas canvas(picture);
            canvas.Pen.Width = penWidth;
            canvas.MoveTo(curve.front().X, curve.front().Y);
            for (std::size_t i = 1; i < curve.size(); ++i)
                canvas.LineTo(curve[i].X, curve[i].Y);

            const TCurveRows rows = TCurveRows::Of(AtRatioOne(curve), raster::DevicePen(penWidth, 1));
            const TPicture& pixels = picture.Pixels();
            for (int y = 0; y < pixels.Height(); ++y)
                for (int x = 0; x < pixels.Width(); ++x)
                    ASSERT_EQ(pixels.Pixel(x, y) != White, rows.At(x).Contains(y)) << x << "," << y;
        }
    }
}

// The plot works a line out a column at a time without walking it: for every height and
// width (a point a column, and as zooms and uneven steps space them) it must step where
// Bresenham's line does, up and down.
TEST(RetainedPlot, ColumnsOfALineAtEveryHeightAndWidth)
{
    for (int width = 0; width <= 6; ++width) {
        for (int height = -600; height <= 600; ++height) {
            const std::vector<TDevicePoint> segment{{10, 700}, {10 + width, 700 + height}};
            std::vector<TSpan> walked(std::size_t(width) + 1);
            raster::WalkLine(segment[0], segment[1], [&walked](int x, int y) {
                walked[std::size_t(x - 10)] = Union(walked[std::size_t(x - 10)], TSpan{y, y + 1});
            });
            const TCurveRows rows = TCurveRows::Of(segment, {1, 0});
            for (int x = 10; x <= 10 + width; ++x)
                ASSERT_EQ(rows.At(x), walked[std::size_t(x - 10)]) << "width " << width << ", height " << height << ", x " << x;
        }
    }
}

struct TRedrawCase {
    std::string Name;
    double Ratio;
    int PenWidth;
    bool Uneven;
};

// Two pictures go through the same ticks: on one the plot draws, on the other the background
// and the curve are drawn in full. Between ticks both get the same other drawings: fills over
// the plot, the curve's colour changing, curves going back, a resize.
TEST(RetainedPlot, PictureStaysThatOfDrawingItAllAgain)
{
    const std::vector<TRedrawCase> cases{
        {"pen 2, a point a column", 1.0, 2, false},
        {"pen 1, uneven steps", 1.0, 1, true},
        {"pen 3, uneven steps", 1.0, 3, true},
        {"double density, pen 2", 2.0, 2, false},
        {"one and a half density, pen 2, uneven", 1.5, 2, true},
    };
    for (const TRedrawCase& drawn : cases) {
        SCOPED_TRACE(drawn.Name);
        TSeededRandom random(20260 + drawn.PenWidth);
        TRecordedPicture kept = Picture(drawn.Ratio);
        TRecordedPicture plain = Picture(drawn.Ratio);
        TCanvas keptCanvas(kept);
        TRetainedPlot plot;
        std::vector<TPoint> curve = RandomCurve(random, drawn.Uneven);
        TPen pen{clRed, drawn.PenWidth};
        for (int tick = 1; tick <= 120; ++tick) {
            MoveSomePoints(random, curve);
            if (tick % 7 == 0) {
                const TRect over{random.Between(0, 170), random.Between(0, 110), random.Between(10, 200), random.Between(10, 130)};
                TCanvas plainCanvas(plain);
                for (TCanvas* canvas : {&keptCanvas, &plainCanvas}) {
                    canvas->Brush = {clBlue, bsSolid};
                    canvas->FillRect(over);
                }
            }
            if (tick % 25 == 0)
                pen.Color = pen.Color == clRed ? clPurple : clRed;
            std::vector<TPoint> points = curve;
            if (tick % 31 == 0)
                std::swap(points[3], points[20]); // a curve that goes back
            if (tick == 60) {
                // A picture that shrinks and grows back keeps its part, the rest in a new colour.
                const TDeviceSize size = DeviceSize(PictureSize, drawn.Ratio);
                for (TRecordedPicture* picture : {&kept, &plain}) {
                    picture->Resize({size.Width / 2, size.Height}, drawn.Ratio, Green);
                    picture->Resize(size, drawn.Ratio, Green);
                }
            }
            plot.Draw(keptCanvas, Area, DrawBackground, points, pen);
            // A canvas of its own each time: one that remembers its fills would redraw them only
            // in part.
            TCanvas plainCanvas(plain);
            DrawPlainly(plainCanvas, points, pen);
            ASSERT_TRUE(SamePixels(kept.Pixels(), plain.Pixels())) << "tick " << tick;
        }
    }
}

TEST(RetainedPlot, UnchangedCurveChangesNothing)
{
    TSeededRandom random(3);
    TRecordedPicture picture = Picture(1);
    TCanvas canvas(picture);
    TRetainedPlot plot;
    const std::vector<TPoint> curve = RandomCurve(random, false);
    plot.Draw(canvas, Area, DrawBackground, curve, {clBlue, 2});
    EXPECT_FALSE(picture.TakeToShow().empty());
    plot.Draw(canvas, Area, DrawBackground, curve, {clBlue, 2});
    EXPECT_TRUE(picture.TakeToShow().empty());
}

TEST(RetainedPlot, ChangesShownCoverEveryChangedPixel)
{
    TSeededRandom random(11);
    TRecordedPicture picture = Picture(1);
    TCanvas canvas(picture);
    TRetainedPlot plot;
    std::vector<TPoint> curve = RandomCurve(random, false);
    for (int tick = 0; tick < 40; ++tick) {
        const TPicture before = picture.Pixels().Copy();
        MoveSomePoints(random, curve);
        plot.Draw(canvas, Area, DrawBackground, curve, {clBlue, 2});
        const std::span<const TRect> shown = picture.TakeToShow();
        for (int y = 0; y < before.Height(); ++y)
            for (int x = 0; x < before.Width(); ++x)
                if (picture.Pixels().Pixel(x, y) != before.Pixel(x, y)) {
                    ASSERT_TRUE(Covers(shown, x, y)) << x << "," << y << " at tick " << tick;
                }
    }
}

} // namespace
