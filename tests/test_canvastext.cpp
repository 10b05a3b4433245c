// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text on the canvas through the Qt front end's rasteriser: cells filled with the brush, only
// the glyphs with a clear brush, drawn anew when the colour changes; and a caption or a fill
// drawn again tick after tick is redone only where something drew over it.
#include "platform/core/Canvas.h"
#include "platform/core/RecordedPicture.h"
#include "platform/qt/QtText.h"
#include "tests/Pixels.h"

#include <QFontMetrics>
#include <QTest>

#include <algorithm>
#include <span>

using namespace pixels;

class TestCanvasText : public QObject {
    Q_OBJECT

private slots:
    void textOutFillsTheCharacterCellsWithTheBrush();
    void clearBrushDrawsOnlyTheGlyphs();
    void textIsDrawnAgainAfterItsColourChanges();
    void drawnAgainItIsRedoneOnlyWhereSomethingDrewOverIt_data();
    void drawnAgainItIsRedoneOnlyWhereSomethingDrewOverIt();
};

namespace {

TRecordedPicture BlankPicture(int width, int height)
{
    return TRecordedPicture({width, height}, 1, White);
}

// The cell "Fázis" takes in the canvas font at (10, 5).
QRect FazisCell(const TCanvas& canvas)
{
    const QFontMetrics metrics(ToQFont(canvas.Font));
    return QRect(10, 5, metrics.horizontalAdvance(QStringLiteral("Fázis")), metrics.height());
}

TRect Bounding(std::span<const TRect> shown)
{
    TRect bounds;
    for (const TRect& rect : shown)
        bounds = Union(bounds, rect);
    return bounds;
}

} // namespace

void TestCanvasText::textOutFillsTheCharacterCellsWithTheBrush()
{
    TRecordedPicture picture = BlankPicture(120, 40);
    TCanvas canvas(picture);
    canvas.Brush.Color = clBlue;
    canvas.Font.Size = 12;
    canvas.Font.Style = fsBold | fsItalic;
    canvas.Font.Color = clRed;
    canvas.TextOut(10, 5, "Fázis");

    const QRect cell = FazisCell(canvas);
    const TPicture& pixels = picture.Pixels();
    QCOMPARE(pixels.Pixel(cell.left(), cell.top()), Blue);
    QCOMPARE(pixels.Pixel(cell.right(), cell.bottom()), Blue);
    QCOMPARE(pixels.Pixel(cell.right() + 1, cell.top()), White);
    QCOMPARE(pixels.Pixel(cell.left(), cell.bottom() + 1), White);
    QCOMPARE(pixels.Pixel(cell.left() - 1, cell.top()), White);
    QCOMPARE_GT(CountOf(pixels, Red, cell), 40);
    // No smoothing: the cell holds the brush and the ink alone.
    QCOMPARE(CountOf(pixels, Red, cell) + CountOf(pixels, Blue, cell), qsizetype(cell.width()) * cell.height());
}

void TestCanvasText::clearBrushDrawsOnlyTheGlyphs()
{
    TRecordedPicture picture = BlankPicture(120, 40);
    TCanvas canvas(picture);
    canvas.Brush.Style = bsClear;
    canvas.Font.Size = 12;
    canvas.Font.Color = clRed;
    canvas.TextOut(10, 5, "Fázis");

    const QRect cell = FazisCell(canvas);
    QCOMPARE_GT(CountOf(picture.Pixels(), Red, cell), 30);
    QCOMPARE(CountOf(picture.Pixels(), Red, cell) + CountOf(picture.Pixels(), White, cell),
             qsizetype(cell.width()) * cell.height());
    QCOMPARE(PixelsNotOf(picture.Pixels(), White), PixelsOf(picture.Pixels(), Red, cell));
}

void TestCanvasText::textIsDrawnAgainAfterItsColourChanges()
{
    TRecordedPicture picture = BlankPicture(60, 30);
    TCanvas canvas(picture);
    canvas.Font.Size = 12;
    canvas.Font.Color = clRed;
    canvas.TextOut(0, 0, "x");
    canvas.Font.Color = clBlack;
    canvas.TextOut(0, 0, "x");
    QVERIFY(PixelsOf(picture.Pixels(), Red).isEmpty());
    QCOMPARE_GT(PixelsNotOf(picture.Pixels(), White).size(), 5);
}

void TestCanvasText::drawnAgainItIsRedoneOnlyWhereSomethingDrewOverIt_data()
{
    QTest::addColumn<bool>("text");

    QTest::newRow("a caption") << true;
    QTest::newRow("a fill") << false;
}

// The same drawing at the same place, tick after tick: drawn again, it changes nothing; after
// a line crosses it, it is redone where the line crossed, and the picture is as if drawn afresh.
void TestCanvasText::drawnAgainItIsRedoneOnlyWhereSomethingDrewOverIt()
{
    QFETCH(bool, text);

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
    const TPicture drawn = picture.Pixels().Copy();
    picture.TakeToShow();
    draw();
    QVERIFY(picture.TakeToShow().empty());

    canvas.Pen = {clBlack, 3};
    canvas.MoveTo(0, 15);
    canvas.LineTo(119, 15);
    picture.TakeToShow();
    draw();
    const std::optional<QRect> cell = BoundsOf(drawn, Blue, AreaOf(drawn));
    QVERIFY(cell.has_value());
    QVERIFY(SamePixels(picture.Pixels().Copy(ToDeviceRect(*cell)), drawn.Copy(ToDeviceRect(*cell))));
    const TRect redone = Bounding(picture.TakeToShow());
    QVERIFY(!redone.Empty());
    QCOMPARE_LE(redone.Top, 14);
    QCOMPARE_GE(redone.Top, 14 - TChanges::TileSize);
    QCOMPARE_GE(redone.Bottom - 1, 16);
}

QTEST_MAIN(TestCanvasText)
#include "test_canvastext.moc"
