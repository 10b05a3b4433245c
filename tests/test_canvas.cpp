// The canvas: lines through their end points with square pens, fills with exclusive right and
// bottom edges, text cells filled with the brush, and logical pixels on high-density images.
#include "Canvas.h"

#include <QFontMetrics>
#include <QTest>

namespace {

QImage BlankImage(int width, int height, qreal ratio = 1)
{
    QImage image(QSize(width, height) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(qRgb(255, 255, 255));
    return image;
}

// Every pixel not of the background colour, as points.
QList<QPoint> InkedPixels(const QImage& image)
{
    QList<QPoint> inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                inked.append(QPoint(x, y));
    return inked;
}

} // namespace

class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    void linesCoverTheirEndPointsWithASquarePen_data()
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

    void linesCoverTheirEndPointsWithASquarePen()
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

        // InkedPixels lists row by row.
        const QList<QPoint> inked = InkedPixels(image);
        std::sort(pixels.begin(), pixels.end(), [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
        QCOMPARE(inked, pixels);
        for (const QPoint& p : inked)
            QCOMPARE(image.pixel(p), qRgb(255, 0, 0));
        QCOMPARE(canvas.PenPos(), to);
    }

    void lineToContinuesFromTheLastEndPoint()
    {
        QImage image = BlankImage(10, 10);
        TCanvas canvas(image);
        canvas.MoveTo(1, 1);
        canvas.LineTo(8, 1);
        canvas.LineTo(8, 8);
        canvas.MoveTo(1, 8);
        canvas.LineTo(3, 8);

        QCOMPARE(image.pixel(8, 5), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(2, 8), qRgb(0, 0, 0));
        // MoveTo draws nothing between (8, 8) and (1, 8).
        QCOMPARE(image.pixel(5, 8), qRgb(255, 255, 255));
    }

    void linesLeavingTheImageAreClipped()
    {
        QImage image = BlankImage(10, 10);
        TCanvas canvas(image);
        canvas.Pen.Width = 3;
        canvas.MoveTo(-100, -100);
        canvas.LineTo(200, 200);
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(9, 9), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(9, 0), qRgb(255, 255, 255));
    }

    void fillRectExcludesRightAndBottomEdges()
    {
        QImage image = BlankImage(10, 10);
        TCanvas canvas(image);
        canvas.Brush.Color = clBlue;
        canvas.FillRect({2, 3, 5, 7});

        QCOMPARE(InkedPixels(image).size(), 3 * 4);
        QCOMPARE(image.pixel(2, 3), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(4, 6), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(5, 6), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(4, 7), qRgb(255, 255, 255));

        canvas.Brush.Style = bsClear;
        canvas.Brush.Color = clRed;
        canvas.FillRect({0, 0, 10, 10});
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    }

    void textOutFillsTheCharacterCellsWithTheBrush()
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
        QCOMPARE(image.pixel(10, 5), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(right - 1, bottom - 1), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(right, 5), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(10, bottom), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(9, 5), qRgb(255, 255, 255));

        int glyphPixels = 0;
        for (int y = 5; y < bottom; ++y)
            for (int x = 10; x < right; ++x)
                glyphPixels += image.pixel(x, y) == qRgb(255, 0, 0);
        QVERIFY(glyphPixels > 40);
    }

    void textIsDrawnAgainAfterItsColourChanges()
    {
        QImage image = BlankImage(60, 30);
        TCanvas canvas(image);
        canvas.Font.Size = 12;
        canvas.Font.Color = clRed;
        canvas.TextOut(0, 0, QStringLiteral("x"));
        canvas.Font.Color = clBlack;
        canvas.TextOut(0, 0, QStringLiteral("x"));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x)
                QVERIFY(image.pixel(x, y) != qRgb(255, 0, 0));
        QVERIFY(InkedPixels(image).size() > 5);
    }

    // On a screen with two device pixels to a logical one, coordinates stay logical.
    void logicalPixelsOnADoubleDensityImage()
    {
        QImage image = BlankImage(10, 10, 2);
        TCanvas canvas(image);
        canvas.MoveTo(3, 4);
        canvas.LineTo(3, 4);
        QCOMPARE(InkedPixels(image), (QList<QPoint>{{6, 8}, {7, 8}, {6, 9}, {7, 9}}));

        canvas.Brush.Color = clRed;
        canvas.FillRect({0, 0, 1, 1});
        QCOMPARE(image.pixel(1, 1), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(2, 0), qRgb(255, 255, 255));
    }

    void drawnAreaCoversWhatWasDrawnThenEmpties()
    {
        QImage image = BlankImage(50, 50);
        TCanvas canvas(image);
        canvas.Pen.Width = 2;
        canvas.MoveTo(10, 10);
        canvas.LineTo(20, 30);
        const QRect drawn = canvas.TakeDrawnArea();
        for (const QPoint& p : InkedPixels(image))
            QVERIFY2(drawn.contains(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        QVERIFY(canvas.TakeDrawnArea().isEmpty());
    }
};

QTEST_MAIN(CanvasTest)
#include "test_canvas.moc"
