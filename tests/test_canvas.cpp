// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas on the platform's core alone: lines through their end points with square pens,
// fills with exclusive right and bottom edges, logical pixels on high-density pictures, and the
// changes it records.
#include "platform/core/Canvas.h"
#include "platform/core/RecordedPicture.h"
#include "tests/Pixels.h"

#include <QTest>

#include <algorithm>
#include <span>
#include <vector>

using namespace pixels;

// Each test draws through a TCanvas on its own blank picture, then reads the picture's device
// pixels back, so no window is shown and no test depends on another's drawing.
class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the test of the same name without _data and runs that test once
    // for each row, so the two must be renamed together.
    void linesCoverTheirEndPointsWithASquarePen_data();
    void linesCoverTheirEndPointsWithASquarePen();
    void lineToContinuesFromTheLastEndPoint();
    void linesLeavingThePictureAreClipped();
    void fillRectExcludesRightAndBottomEdges();
    void logicalPixelsOnADoubleDensityPicture();
    void changesCoverWhatWasDrawnAndDrawingItAgainChangesNothing();
};

namespace {

// Width and height are logical: a 10 by 10 picture at ratio 2 gets 20 by 20 device pixels. The
// cast drops any fraction.
TRecordedPicture BlankPicture(int width, int height, double ratio = 1)
{
    return TRecordedPicture({static_cast<int>(width * ratio), static_cast<int>(height * ratio)}, ratio, White);
}

} // namespace

void TestCanvas::linesCoverTheirEndPointsWithASquarePen_data()
{
    // The names and types of these columns must match the QFETCH lines of the test, which look
    // them up at run time.
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("pixels");

    QTest::newRow("thin horizontal") << 1 << QPoint(2, 3) << QPoint(5, 3)
                                     << QList<QPoint>{{2, 3}, {3, 3}, {4, 3}, {5, 3}};
    QTest::newRow("thin diagonal drawn backwards") << 1 << QPoint(4, 4) << QPoint(2, 2)
                                                   << QList<QPoint>{{2, 2}, {3, 3}, {4, 4}};
    // A line that ends where it starts still inks its one point.
    QTest::newRow("thin single point") << 1 << QPoint(6, 1) << QPoint(6, 1) << QList<QPoint>{{6, 1}};
    // An even width has no middle pixel: the pen at (3, 2) covers columns 2 to 3 and rows 1 to 2,
    // and one step down to (3, 3) adds row 3, six pixels in all.
    QTest::newRow("width 2 reaches up and left") << 2 << QPoint(3, 2) << QPoint(3, 3)
                                                 << QList<QPoint>{{2, 1}, {3, 1}, {2, 2}, {3, 2}, {2, 3}, {3, 3}};
}

void TestCanvas::linesCoverTheirEndPointsWithASquarePen()
{
    QFETCH(int, penWidth);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, pixels);

    TRecordedPicture picture = BlankPicture(8, 8);
    TCanvas canvas(picture);
    canvas.Pen.Width = penWidth;
    canvas.Pen.Color = clRed;
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());

    // The scan lists the points row by row.
    std::sort(pixels.begin(), pixels.end(), [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    QCOMPARE(PixelsNotOf(picture.Pixels(), White), pixels);
    // With the check before it, this rules out any third colour, such as a blended edge.
    QCOMPARE(PixelsOf(picture.Pixels(), Red), pixels);
    QCOMPARE(canvas.PenPos(), (TPoint{to.x(), to.y()}));
}

void TestCanvas::lineToContinuesFromTheLastEndPoint()
{
    TRecordedPicture picture = BlankPicture(10, 10);
    TCanvas canvas(picture);
    canvas.MoveTo(1, 1);
    canvas.LineTo(8, 1);
    canvas.LineTo(8, 8);
    canvas.MoveTo(1, 8);
    canvas.LineTo(3, 8);

    // Only the second line passes here, and only if it starts at (8, 1), where the first one
    // ended. The pen is left at its default, which draws black.
    QCOMPARE(picture.Pixels().Pixel(8, 5), Black);
    QCOMPARE(picture.Pixels().Pixel(2, 8), Black);
    // MoveTo draws nothing between (8, 8) and (1, 8).
    QCOMPARE(picture.Pixels().Pixel(5, 8), White);
}

void TestCanvas::linesLeavingThePictureAreClipped()
{
    TRecordedPicture picture = BlankPicture(10, 10);
    TCanvas canvas(picture);
    canvas.Pen.Width = 3;
    canvas.MoveTo(-100, -100);
    canvas.LineTo(200, 200);
    QCOMPARE(picture.Pixels().Pixel(0, 0), Black);
    QCOMPARE(picture.Pixels().Pixel(9, 9), Black);
    // The line runs along x = y, so this corner is far outside a pen 3 wide.
    QCOMPARE(picture.Pixels().Pixel(9, 0), White);
}

void TestCanvas::fillRectExcludesRightAndBottomEdges()
{
    TRecordedPicture picture = BlankPicture(10, 10);
    TCanvas canvas(picture);
    canvas.Brush.Color = clBlue;
    canvas.FillRect({2, 3, 5, 7});

    const TPicture& pixels = picture.Pixels();
    // Columns 2 to 4 and rows 3 to 6 are filled: 12 pixels.
    QCOMPARE(PixelsNotOf(pixels, White).size(), 3 * 4);
    QCOMPARE(pixels.Pixel(2, 3), Blue);
    QCOMPARE(pixels.Pixel(4, 6), Blue);
    QCOMPARE(pixels.Pixel(5, 6), White);
    QCOMPARE(pixels.Pixel(4, 7), White);

    canvas.Brush.Style = bsClear;
    // Setting a colour after bsClear must not make the brush fill again. The pixel checked was
    // outside the first fill, so it is still white only if this one paints nothing.
    canvas.Brush.Color = clRed;
    canvas.FillRect({0, 0, 10, 10});
    QCOMPARE(pixels.Pixel(0, 0), White);
}

// On a screen with two device pixels to a logical one, coordinates stay logical.
void TestCanvas::logicalPixelsOnADoubleDensityPicture()
{
    TRecordedPicture picture = BlankPicture(10, 10, 2);
    TCanvas canvas(picture);
    canvas.MoveTo(3, 4);
    canvas.LineTo(3, 4);
    // One logical point becomes a block of 2 by 2 device pixels, starting at (3 * 2, 4 * 2).
    QCOMPARE(PixelsNotOf(picture.Pixels(), White), (QList<QPoint>{{6, 8}, {7, 8}, {6, 9}, {7, 9}}));

    canvas.Brush.Color = clRed;
    canvas.FillRect({0, 0, 1, 1});
    QCOMPARE(picture.Pixels().Pixel(1, 1), Red);
    QCOMPARE(picture.Pixels().Pixel(2, 0), White);
}

void TestCanvas::changesCoverWhatWasDrawnAndDrawingItAgainChangesNothing()
{
    TRecordedPicture picture = BlankPicture(50, 50);
    TCanvas canvas(picture);
    auto drawLine = [&canvas] {
        // The pen's place is set anew on each call because LineTo leaves it at (20, 30); without
        // MoveTo the second call would draw something else.
        canvas.Pen.Width = 2;
        canvas.MoveTo(10, 10);
        canvas.LineTo(20, 30);
    };
    drawLine();
    const std::span<const TRect> taken = picture.TakeToShow();
    // A span owns no rectangles, so they are copied to stay valid whatever the picture does later.
    const std::vector<TRect> shown(taken.begin(), taken.end());
    const QList<QPoint> inked = PixelsNotOf(picture.Pixels(), White);
    // The line crosses rows 10 to 30, at least 21 pixels; without this check an empty picture
    // would pass the loop below.
    QCOMPARE_GT(inked.size(), 20);
    for (const QPoint& p : inked)
        QVERIFY2(std::any_of(shown.begin(), shown.end(), [p](const TRect& rect) { return rect.Contains({p.x(), p.y()}); }),
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    // Taking the changes also clears them, so the second drawing is compared with the picture
    // already taken.
    QVERIFY(picture.TakeToShow().empty());

    drawLine();
    QVERIFY(picture.TakeToShow().empty());
}

QTEST_MAIN(TestCanvas)
#include "test_canvas.moc"
