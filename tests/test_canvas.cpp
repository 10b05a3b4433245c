// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas: lines through their end points with square pens, fills with exclusive right and
// bottom edges, text cells filled with the brush, and logical pixels on high-density images.
#include "platform/Canvas.h"
#include "tests/Pixels.h"

#include <QFontMetrics>
#include <QTest>

#include <algorithm>

using namespace pixels;

class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void linesCoverTheirEndPointsWithASquarePen_data();
    void linesCoverTheirEndPointsWithASquarePen();
    void lineToContinuesFromTheLastEndPoint();
    void linesLeavingTheImageAreClipped();
    void fillRectExcludesRightAndBottomEdges();
    void textOutFillsTheCharacterCellsWithTheBrush();
    void textIsDrawnAgainAfterItsColourChanges();
    void logicalPixelsOnADoubleDensityImage();
    void changesCoverWhatWasDrawnAndDrawingItAgainChangesNothing();
    void drawnAgainItIsRedoneOnlyWhereSomethingDrewOverIt_data();
    void drawnAgainItIsRedoneOnlyWhereSomethingDrewOverIt();
};

namespace {

QImage BlankImage(int width, int height, qreal ratio = 1)
{
    QImage image(QSize(width, height) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(White);
    return image;
}

} // namespace

void TestCanvas::linesCoverTheirEndPointsWithASquarePen_data()
{
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("pixels");

    QTest::newRow("thin horizontal") << 1 << QPoint(2, 3) << QPoint(5, 3)
                                     << QList<QPoint>{{2, 3}, {3, 3}, {4, 3}, {5, 3}};
    QTest::newRow("thin diagonal drawn backwards") << 1 << QPoint(4, 4) << QPoint(2, 2)
                                                   << QList<QPoint>{{2, 2}, {3, 3}, {4, 4}};
    QTest::newRow("thin single point") << 1 << QPoint(6, 1) << QPoint(6, 1) << QList<QPoint>{{6, 1}};
    QTest::newRow("width 2 reaches up and left") << 2 << QPoint(3, 2) << QPoint(3, 3)
                                                 << QList<QPoint>{{2, 1}, {3, 1}, {2, 2}, {3, 2}, {2, 3}, {3, 3}};
}

void TestCanvas::linesCoverTheirEndPointsWithASquarePen()
{
    QFETCH(int, penWidth);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, pixels);

    QImage image = BlankImage(8, 8);
    TCanvas canvas(image);
    canvas.Pen.Width = penWidth;
    canvas.Pen.Color = clRed;
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());

    // The scan lists the points row by row.
    std::sort(pixels.begin(), pixels.end(), [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    QCOMPARE(PixelsNotOf(image, White), pixels);
    QCOMPARE(PixelsOf(image, Red), pixels);
    QCOMPARE(canvas.PenPos(), to);
}

void TestCanvas::lineToContinuesFromTheLastEndPoint()
{
    QImage image = BlankImage(10, 10);
    TCanvas canvas(image);
    canvas.MoveTo(1, 1);
    canvas.LineTo(8, 1);
    canvas.LineTo(8, 8);
    canvas.MoveTo(1, 8);
    canvas.LineTo(3, 8);

    QCOMPARE(image.pixel(8, 5), Black);
    QCOMPARE(image.pixel(2, 8), Black);
    // MoveTo draws nothing between (8, 8) and (1, 8).
    QCOMPARE(image.pixel(5, 8), White);
}

void TestCanvas::linesLeavingTheImageAreClipped()
{
    QImage image = BlankImage(10, 10);
    TCanvas canvas(image);
    canvas.Pen.Width = 3;
    canvas.MoveTo(-100, -100);
    canvas.LineTo(200, 200);
    QCOMPARE(image.pixel(0, 0), Black);
    QCOMPARE(image.pixel(9, 9), Black);
    QCOMPARE(image.pixel(9, 0), White);
}

void TestCanvas::fillRectExcludesRightAndBottomEdges()
{
    QImage image = BlankImage(10, 10);
    TCanvas canvas(image);
    canvas.Brush.Color = clBlue;
    canvas.FillRect({2, 3, 5, 7});

    QCOMPARE(PixelsNotOf(image, White).size(), 3 * 4);
    QCOMPARE(image.pixel(2, 3), Blue);
    QCOMPARE(image.pixel(4, 6), Blue);
    QCOMPARE(image.pixel(5, 6), White);
    QCOMPARE(image.pixel(4, 7), White);

    canvas.Brush.Style = bsClear;
    canvas.Brush.Color = clRed;
    canvas.FillRect({0, 0, 10, 10});
    QCOMPARE(image.pixel(0, 0), White);
}

void TestCanvas::textOutFillsTheCharacterCellsWithTheBrush()
{
    QImage image = BlankImage(120, 40);
    TCanvas canvas(image);
    canvas.Brush.Color = clBlue;
    canvas.Font.Size = 12;
    canvas.Font.Style = fsBold | fsItalic;
    canvas.Font.Color = clRed;
    canvas.TextOut(10, 5, QStringLiteral("Fázis"));

    const QFontMetrics metrics(ToQFont(canvas.Font));
    const int right = 10 + metrics.horizontalAdvance(QStringLiteral("Fázis"));
    const int bottom = 5 + metrics.height();
    QCOMPARE(image.pixel(10, 5), Blue);
    QCOMPARE(image.pixel(right - 1, bottom - 1), Blue);
    QCOMPARE(image.pixel(right, 5), White);
    QCOMPARE(image.pixel(10, bottom), White);
    QCOMPARE(image.pixel(9, 5), White);
    QCOMPARE_GT(CountOf(image, Red, QRect(QPoint(10, 5), QPoint(right - 1, bottom - 1))), 40);
}

void TestCanvas::textIsDrawnAgainAfterItsColourChanges()
{
    QImage image = BlankImage(60, 30);
    TCanvas canvas(image);
    canvas.Font.Size = 12;
    canvas.Font.Color = clRed;
    canvas.TextOut(0, 0, QStringLiteral("x"));
    canvas.Font.Color = clBlack;
    canvas.TextOut(0, 0, QStringLiteral("x"));
    QVERIFY(PixelsOf(image, Red).isEmpty());
    QCOMPARE_GT(PixelsNotOf(image, White).size(), 5);
}

// On a screen with two device pixels to a logical one, coordinates stay logical.
void TestCanvas::logicalPixelsOnADoubleDensityImage()
{
    QImage image = BlankImage(10, 10, 2);
    TCanvas canvas(image);
    canvas.MoveTo(3, 4);
    canvas.LineTo(3, 4);
    QCOMPARE(PixelsNotOf(image, White), (QList<QPoint>{{6, 8}, {7, 8}, {6, 9}, {7, 9}}));

    canvas.Brush.Color = clRed;
    canvas.FillRect({0, 0, 1, 1});
    QCOMPARE(image.pixel(1, 1), Red);
    QCOMPARE(image.pixel(2, 0), White);
}

void TestCanvas::changesCoverWhatWasDrawnAndDrawingItAgainChangesNothing()
{
    QImage image = BlankImage(50, 50);
    TCanvas canvas(image);
    auto drawLine = [&canvas] {
        canvas.Pen.Width = 2;
        canvas.MoveTo(10, 10);
        canvas.LineTo(20, 30);
    };
    drawLine();
    const QRegion shown = canvas.Changes().TakeToShow(image);
    const QList<QPoint> inked = PixelsNotOf(image, White);
    QCOMPARE_GT(inked.size(), 20);
    for (const QPoint& p : inked)
        QVERIFY2(shown.contains(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    QVERIFY(canvas.Changes().TakeToShow(image).isEmpty());

    drawLine();
    QVERIFY(canvas.Changes().TakeToShow(image).isEmpty());
}

void TestCanvas::drawnAgainItIsRedoneOnlyWhereSomethingDrewOverIt_data()
{
    QTest::addColumn<bool>("text");

    QTest::newRow("a caption") << true;
    QTest::newRow("a fill") << false;
}

// The same drawing at the same place, tick after tick: drawn again, it changes nothing; after
// a line crosses it, it is redone where the line crossed, and the picture is as if drawn afresh.
void TestCanvas::drawnAgainItIsRedoneOnlyWhereSomethingDrewOverIt()
{
    QFETCH(bool, text);

    QImage image = BlankImage(120, 40);
    TCanvas canvas(image);
    auto draw = [&canvas, text] {
        canvas.Brush.Color = clBlue;
        canvas.Font.Size = 12;
        canvas.Font.Color = clRed;
        if (text)
            canvas.TextOut(10, 5, QStringLiteral("Fázis"));
        else
            canvas.FillRect({10, 5, 70, 25});
    };
    draw();
    const QImage drawn = image.copy();
    canvas.Changes().TakeToShow(image);
    draw();
    QVERIFY(canvas.Changes().TakeToShow(image).isEmpty());

    canvas.Pen = {clBlack, 3};
    canvas.MoveTo(0, 15);
    canvas.LineTo(119, 15);
    canvas.Changes().TakeToShow(image);
    draw();
    const std::optional<QRect> cell = BoundsOf(drawn, Blue, drawn.rect());
    QVERIFY(cell.has_value());
    QCOMPARE(image.copy(*cell), drawn.copy(*cell));
    const QRegion redone = canvas.Changes().TakeToShow(image);
    QVERIFY(!redone.isEmpty());
    QCOMPARE_LE(redone.boundingRect().top(), 14);
    QCOMPARE_GE(redone.boundingRect().top(), 14 - TChanges::TileSize);
    QCOMPARE_GE(redone.boundingRect().bottom(), 16);
}

QTEST_MAIN(TestCanvas)
#include "test_canvas.moc"
