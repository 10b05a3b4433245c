// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text on the canvas through the Qt front end's rasteriser: the cell Qt's font metrics give,
// filled with the brush, and nothing but the brush and the ink in it, no smoothing, with an
// opaque brush or a clear one. What the canvas does with a rasterised text (colour changes,
// redrawing only what was drawn over) is tested on the headless front end
// (tests/headless/test_canvas.cpp).
#include "platform/core/Canvas.h"
#include "platform/core/RecordedPicture.h"
#include "platform/qt/QtText.h"
#include "tests/Pixels.h"

#include <QFontMetrics>
#include <QTest>

using namespace pixels;

class TestCanvasText : public QObject {
    Q_OBJECT

private slots:
    void textOutFillsTheCharacterCellsWithTheBrush();
    void clearBrushDrawsOnlyTheGlyphs();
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

// Qt's glyphs on a transparent cell: no smoothing into the picture behind them either.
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

QTEST_MAIN(TestCanvasText)
#include "test_canvastext.moc"
