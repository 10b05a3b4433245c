// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas: lines through their end points with square pens, fills with exclusive right and
// bottom edges, logical pixels on high-density pictures, text with a clear brush as its glyphs
// alone, and the changes it records: a caption or a fill drawn again tick after tick is redone only
// where something drew over it.
#include "platform/core/Canvas.h"
#include "platform/core/RecordedPicture.h"
#include "tests/headless/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

using namespace pictures;

namespace {

// The cell "Fázis" takes in the canvas's font at (10, 5): where an opaque brush fills it.
TDeviceRect FazisCell(const TFont& font)
{
    // Measures the cell by drawing the text on a picture of its own, red on blue, and taking the
    // bounds of the blue pixels. The caller's font keeps its own colour, since only the canvas's
    // copy is changed. Without any blue pixel the result is a default rectangle, which callers
    // should check for.
    TRecordedPicture picture({120, 40}, 1, White);
    TCanvas canvas(picture);
    canvas.Font = font;
    canvas.Font.Color = clRed;
    canvas.Brush.Color = clBlue;
    canvas.TextOut(10, 5, "Fázis");
    const std::optional<TDeviceRect> cell = BoundsOf(picture.Pixels(), Blue);
    return cell.value_or(TDeviceRect{});
}

// How many pixels of the area are of the colour.
long CountIn(const TPicture& picture, TPixel color, const TDeviceRect& area)
{
    // The whole picture is scanned and then filtered, so a part of the area beyond the picture
    // adds nothing to the count.
    const std::vector<TDevicePoint> found = PixelsOf(picture, color);
    return std::count_if(found.begin(), found.end(), [&area](const TDevicePoint& p) { return area.Contains(p); });
}

// Width and height are logical; the picture gets them times the ratio, cut down to whole device
// pixels: 10 at ratio 2 gives 20, and 5 at 1.25 gives 6.
TRecordedPicture BlankPicture(int width, int height, double ratio = 1)
{
    return TRecordedPicture({static_cast<int>(width * ratio), static_cast<int>(height * ratio)}, ratio, White);
}

// Pixels is the complete set the line should cover, in any order, as the test sorts it before
// comparing.
struct TLineCase {
    std::string Name;
    int PenWidth;
    TPoint From;
    TPoint To;
    std::vector<TDevicePoint> Pixels;
};

TEST(Canvas, LinesCoverTheirEndPointsWithASquarePen)
{
    // With width 2 the pen covers its point and one pixel up and left: (3, 2) takes columns 2 to 3
    // and rows 1 to 2, and moving to (3, 3) adds row 3, six pixels in all. A line whose ends
    // coincide still draws its point.
    const std::vector<TLineCase> cases{
        {"thin horizontal", 1, {2, 3}, {5, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"thin diagonal drawn backwards", 1, {4, 4}, {2, 2}, {{2, 2}, {3, 3}, {4, 4}}},
        {"thin single point", 1, {6, 1}, {6, 1}, {{6, 1}}},
        {"width 2 reaches up and left", 2, {3, 2}, {3, 3}, {{2, 1}, {3, 1}, {2, 2}, {3, 2}, {2, 3}, {3, 3}}},
    };
    // Taken by value because the expected pixels are sorted in place while the cases are const.
    for (TLineCase line : cases) {
        SCOPED_TRACE(line.Name);
        TRecordedPicture picture = BlankPicture(8, 8);
        TCanvas canvas(picture);
        canvas.Pen.Width = line.PenWidth;
        canvas.Pen.Color = clRed;
        canvas.MoveTo(line.From.X, line.From.Y);
        canvas.LineTo(line.To.X, line.To.Y);

        // The scan lists the points row by row.
        std::sort(line.Pixels.begin(), line.Pixels.end(),
                  [](TDevicePoint a, TDevicePoint b) { return std::pair(a.Y, a.X) < std::pair(b.Y, b.X); });
        // The first scan finds a stray pixel of any colour, the second makes sure that the
        // expected ones are pure red, with no blended edges.
        EXPECT_EQ(PixelsNotOf(picture.Pixels(), White), line.Pixels);
        EXPECT_EQ(PixelsOf(picture.Pixels(), Red), line.Pixels);
        EXPECT_EQ(canvas.PenPos(), line.To);
    }
}

TEST(Canvas, LineToContinuesFromTheLastEndPoint)
{
    TRecordedPicture picture = BlankPicture(10, 10);
    TCanvas canvas(picture);
    canvas.MoveTo(1, 1);
    canvas.LineTo(8, 1);
    canvas.LineTo(8, 8);
    canvas.MoveTo(1, 8);
    canvas.LineTo(3, 8);

    // This pixel is on the line only if the second LineTo starts at (8, 1); from (1, 1) it would
    // run along the diagonal and miss it.
    EXPECT_EQ(picture.Pixels().Pixel(8, 5), Black);
    EXPECT_EQ(picture.Pixels().Pixel(2, 8), Black);
    EXPECT_EQ(picture.Pixels().Pixel(5, 8), White) << "MoveTo draws nothing between (8, 8) and (1, 8)";
}

TEST(Canvas, LinesLeavingThePictureAreClipped)
{
    TRecordedPicture picture = BlankPicture(10, 10);
    TCanvas canvas(picture);
    canvas.Pen.Width = 3;
    canvas.MoveTo(-100, -100);
    canvas.LineTo(200, 200);
    // Both ends lie far outside, yet the line runs along x = y through both of these corners. The
    // corner (9, 0) is well clear of the three-pixel pen.
    EXPECT_EQ(picture.Pixels().Pixel(0, 0), Black);
    EXPECT_EQ(picture.Pixels().Pixel(9, 9), Black);
    EXPECT_EQ(picture.Pixels().Pixel(9, 0), White);
}

TEST(Canvas, FillRectExcludesRightAndBottomEdges)
{
    TRecordedPicture picture = BlankPicture(10, 10);
    TCanvas canvas(picture);
    canvas.Brush.Color = clBlue;
    canvas.FillRect({2, 3, 5, 7});

    // A reference, not a copy, so the checks after the second FillRect see the picture as it is
    // then.
    const TPicture& pixels = picture.Pixels();
    // Columns 2 to 4 and rows 3 to 6 are filled, 12 pixels; the right edge 5 and the bottom edge 7
    // stay white.
    EXPECT_EQ(PixelsNotOf(pixels, White).size(), 3u * 4u);
    EXPECT_EQ(pixels.Pixel(2, 3), Blue);
    EXPECT_EQ(pixels.Pixel(4, 6), Blue);
    EXPECT_EQ(pixels.Pixel(5, 6), White);
    EXPECT_EQ(pixels.Pixel(4, 7), White);

    // A clear brush fills nothing, and giving it a colour afterwards must not make it solid again.
    canvas.Brush.Style = bsClear;
    canvas.Brush.Color = clRed;
    canvas.FillRect({0, 0, 10, 10});
    EXPECT_EQ(pixels.Pixel(0, 0), White);
}

// On a screen with two device pixels to a logical one, coordinates stay logical.
TEST(Canvas, LogicalPixelsOnADoubleDensityPicture)
{
    TRecordedPicture picture = BlankPicture(10, 10, 2);
    TCanvas canvas(picture);
    // One logical point at (3, 4) becomes the 2 by 2 block of device pixels from (6, 8) to (7, 9).
    canvas.MoveTo(3, 4);
    canvas.LineTo(3, 4);
    EXPECT_EQ(PixelsNotOf(picture.Pixels(), White), (std::vector<TDevicePoint>{{6, 8}, {7, 8}, {6, 9}, {7, 9}}));

    canvas.Brush.Color = clRed;
    canvas.FillRect({0, 0, 1, 1});
    // The logical pixel at the origin takes device columns and rows 0 and 1, so column 2 is the
    // first one outside.
    EXPECT_EQ(picture.Pixels().Pixel(1, 1), Red);
    EXPECT_EQ(picture.Pixels().Pixel(2, 0), White);
}

TEST(Canvas, ChangesCoverWhatWasDrawnAndDrawingItAgainChangesNothing)
{
    TRecordedPicture picture = BlankPicture(50, 50);
    TCanvas canvas(picture);
    auto drawLine = [&canvas] {
        canvas.Pen.Width = 2;
        canvas.MoveTo(10, 10);
        canvas.LineTo(20, 30);
    };
    drawLine();
    const std::span<const TRect> taken = picture.TakeToShow();
    // The span does not own its rectangles, so they are copied before the picture is asked again.
    const std::vector<TRect> shown(taken.begin(), taken.end());
    const std::vector<TDevicePoint> inked = PixelsNotOf(picture.Pixels(), White);
    // Keeps the loop below from passing on an empty picture: the line spans 21 rows with a pen two
    // pixels wide.
    EXPECT_GT(inked.size(), 20u);
    for (const TDevicePoint& p : inked)
        EXPECT_TRUE(Covers(shown, p.X, p.Y)) << p.X << "," << p.Y;
    // Taking the changes uses them up, so a second call with no drawing between has nothing to
    // give.
    EXPECT_TRUE(picture.TakeToShow().empty());

    drawLine();
    EXPECT_TRUE(picture.TakeToShow().empty());
}

TEST(Canvas, ClearBrushDrawsOnlyTheGlyphs)
{
    TRecordedPicture picture = BlankPicture(120, 40);
    TCanvas canvas(picture);
    canvas.Brush.Style = bsClear;
    canvas.Font.Size = 12;
    canvas.Font.Color = clRed;
    canvas.TextOut(10, 5, "Fázis");

    // Measured with the same font but an opaque brush, since a clear one leaves no cell to see.
    const TDeviceRect cell = FazisCell(canvas.Font);
    ASSERT_FALSE(cell.Empty());
    const TPicture& pixels = picture.Pixels();
    EXPECT_GT(CountIn(pixels, Red, cell), 30);
    // Red and white together fill the cell, so there is neither a brush colour nor a blended edge
    // in it. The width is widened to long before the product.
    EXPECT_EQ(CountIn(pixels, Red, cell) + CountIn(pixels, White, cell), long{cell.Width()} * cell.Height());
    // The same for the whole picture: whatever is not background is pure glyph colour.
    EXPECT_EQ(PixelsNotOf(pixels, White), PixelsOf(pixels, Red));
}

TEST(Canvas, TextIsDrawnAgainAfterItsColourChanges)
{
    TRecordedPicture picture = BlankPicture(60, 30);
    TCanvas canvas(picture);
    canvas.Font.Size = 12;
    canvas.Font.Color = clRed;
    canvas.TextOut(0, 0, "x");
    // Only the colour differs between the two calls. If the second were taken for a repeat of the
    // first and skipped, red pixels would remain.
    canvas.Font.Color = clBlack;
    canvas.TextOut(0, 0, "x");
    EXPECT_TRUE(PixelsOf(picture.Pixels(), Red).empty());
    EXPECT_GT(PixelsNotOf(picture.Pixels(), White).size(), 5u);
}

// The same drawing at the same place, tick after tick: drawn again, it changes nothing; after
// a line crosses it, it is redone where the line crossed, and the picture is as if drawn afresh.
class DrawnAgain : public testing::TestWithParam<bool> {};

TEST_P(DrawnAgain, IsRedoneOnlyWhereSomethingDrewOverIt)
{
    // True draws the caption, false the plain fill; both have to behave alike.
    const bool text = GetParam();
    TRecordedPicture picture = BlankPicture(120, 40);
    TCanvas canvas(picture);
    auto draw = [&canvas, text] {
        canvas.Brush.Color = clBlue;
        canvas.Font.Size = 12;
        canvas.Font.Color = clRed;
        if (text)
            canvas.TextOut(10, 5, "Fázis");
        else
            canvas.FillRect({10, 5, 70, 25});
    };
    draw();
    // Copied as the reference, because the line below draws over the picture. Taking the changes
    // next leaves only the second drawing's own for the check that follows.
    const TPicture drawn = picture.Pixels().Copy();
    picture.TakeToShow();
    draw();
    EXPECT_TRUE(picture.TakeToShow().empty());

    // A pen of width 3 along y = 15 covers rows 14 to 16. Its changes are taken before drawing
    // again, so that what is left to show comes from the redrawing alone.
    canvas.Pen = {clBlack, 3};
    canvas.MoveTo(0, 15);
    canvas.LineTo(119, 15);
    picture.TakeToShow();
    draw();
    // The blue pixels of the reference give the area drawn, {10, 5, 70, 25} for the fill. Only
    // that part is compared, because the line rightly stays on either side of it.
    const std::optional<TDeviceRect> cell = BoundsOf(drawn, Blue);
    ASSERT_TRUE(cell.has_value());
    EXPECT_TRUE(SamePixels(picture.Pixels().Copy(*cell), drawn.Copy(*cell)));
    TRect redone;
    for (const TRect& rect : picture.TakeToShow())
        redone = Union(redone, rect);
    ASSERT_FALSE(redone.Empty());
    // What is shown again has to take in rows 14 to 16 but may start up to one tile's height above
    // them. Bottom is exclusive, hence the 1 taken off.
    EXPECT_LE(redone.Top, 14);
    EXPECT_GE(redone.Top, 14 - TChanges::TileSize);
    EXPECT_GE(redone.Bottom - 1, 16);
}

// Names the two runs Caption and Fill in the test output instead of numbering them.
INSTANTIATE_TEST_SUITE_P(ACaptionAndAFill, DrawnAgain, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Caption" : "Fill"; });

} // namespace
