// The panel plotter on a canvas: frame, axes, and one curve point per column, truncated
// toward zero and drawn upward from the axis row.
#include "Canvas.h"
#include "PanelPlotter.h"

#include <QTest>

Q_DECLARE_METATYPE(PanelBounds)

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Purple = qRgb(128, 0, 128);
const QRgb Grey = qRgb(200, 200, 200);

const PanelBounds Panel1{8, 16, 329, 89};
const PanelBounds Panel3{8, 208, 329, 177};

} // namespace

class PanelPlotterTest : public QObject {
    Q_OBJECT

private:
    QImage pixels_;

    // Plots on a grey window at the given clock.
    void Plot(const PanelBounds& panel, int curve, const WaveParameters& parameters = {}, double clock = 0)
    {
        SimTime = clock;
        pixels_ = QImage(460, 420, QImage::Format_RGB32);
        pixels_.fill(Grey);
        TCanvas canvas(pixels_);
        DrawPanel(canvas, panel, curve, parameters);
    }

    QList<QPoint> PixelsOf(QRgb color) const
    {
        QList<QPoint> found;
        for (int y = 0; y < pixels_.height(); ++y)
            for (int x = 0; x < pixels_.width(); ++x)
                if (pixels_.pixel(x, y) == color)
                    found.append(QPoint(x, y));
        return found;
    }

private slots:
    void frameAxesAndBackground()
    {
        Plot(Panel1, 1);
        // Frame round the bounds, pen 2 wide.
        QCOMPARE(pixels_.pixel(8, 16), Black);
        QCOMPARE(pixels_.pixel(337, 16), Black);
        QCOMPARE(pixels_.pixel(337, 105), Black);
        QCOMPARE(pixels_.pixel(8, 105), Black);
        QCOMPARE(pixels_.pixel(200, 15), Black);
        QCOMPARE(pixels_.pixel(200, 14), Grey);
        // Background inside.
        QCOMPARE(pixels_.pixel(20, 30), White);
        QCOMPARE(pixels_.pixel(335, 103), White);
        // Vertical axis on column 38 from row 95 up to row 26; horizontal axis on row 60 from
        // column 33 to column 327.
        QCOMPARE(pixels_.pixel(38, 95), Black);
        QCOMPARE(pixels_.pixel(38, 26), Black);
        QCOMPARE(pixels_.pixel(38, 24), White);
        QCOMPARE(pixels_.pixel(38, 97), White);
        QCOMPARE(pixels_.pixel(33, 60), Black);
        QCOMPARE(pixels_.pixel(31, 60), White);
        QCOMPARE(pixels_.pixel(328, 60), White);
    }

    // At clock 0 with frequency 300 the values of the first columns are 0, 15.57, 28.64,
    // 37.11 and 39.66.
    void firstCurvePointsAtClockZero()
    {
        Plot(Panel1, 1);
        for (const QPoint point : {QPoint(38, 60), QPoint(39, 45), QPoint(40, 32), QPoint(41, 23), QPoint(42, 21)})
            QVERIFY2(pixels_.pixel(point) == Red, qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
    }

    // The curve's extremes at clock 0 are 39.66 (column 4) and -37.08 (column 12): truncated
    // toward zero they stand 39 above and 37 below the axis, the pen reaching one row beyond.
    void valuesTruncateTowardZero()
    {
        Plot(Panel1, 1);
        const QList<QPoint> red = PixelsOf(Red);
        QVERIFY(!red.isEmpty());
        const auto [top, bottom] = std::minmax_element(red.begin(), red.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
        QCOMPARE(top->y(), 60 - 39 - 1);
        QCOMPARE(bottom->y(), 60 + 37);
        QCOMPARE(pixels_.pixel(50, 97), Red);
    }

    void curveRunsFromTheVerticalAxisToTenPixelsShortOfTheRightEdge()
    {
        // Clock 4: the envelope's centre at column 160, the carrier visible across the panel.
        Plot(Panel1, 1, {}, 4);
        const QList<QPoint> red = PixelsOf(Red);
        const auto [left, right] = std::minmax_element(red.begin(), red.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
        QCOMPARE(left->x(), 37);
        QCOMPARE(right->x(), 327);
    }

    void startValuesGiveAFlatSumOnTheAxis()
    {
        for (double clock : {0.0, 2.5, 5.0, 9.95}) {
            Plot(Panel3, 3, {}, clock);
            const QList<QPoint> purple = PixelsOf(Purple);
            QCOMPARE(purple.size(), 2 * 291);
            for (const QPoint point : purple) {
                QVERIFY(point.y() == 295 || point.y() == 296);
                QVERIFY(point.x() >= 37 && point.x() <= 327);
            }
        }
    }

    void curveColourFollowsTheCurve_data()
    {
        QTest::addColumn<int>("curve");
        QTest::addColumn<QRgb>("color");
        QTest::newRow("wave 1 red") << 1 << Red;
        QTest::newRow("wave 2 blue") << 2 << Blue;
        QTest::newRow("sum purple") << 3 << Purple;
    }

    void curveColourFollowsTheCurve()
    {
        QFETCH(int, curve);
        QFETCH(QRgb, color);
        Plot(Panel3, curve, {300, 250, 0}, 3);
        QVERIFY(PixelsOf(color).size() > 300);
        for (const QRgb other : {Red, Blue, Purple})
            if (other != color)
                QVERIFY(PixelsOf(other).isEmpty());
    }

    void unknownCurveOrNarrowPanelLeavesFrameAndAxesAlone_data()
    {
        QTest::addColumn<PanelBounds>("panel");
        QTest::addColumn<int>("curve");
        QTest::newRow("curve 0") << Panel1 << 0;
        QTest::newRow("curve 4") << Panel1 << 4;
        QTest::newRow("width 39") << PanelBounds{8, 16, 39, 89} << 2;
        QTest::newRow("width 0") << PanelBounds{8, 16, 0, 89} << 2;
    }

    void unknownCurveOrNarrowPanelLeavesFrameAndAxesAlone()
    {
        QFETCH(PanelBounds, panel);
        QFETCH(int, curve);
        Plot(panel, curve, {300, 300, 90}, 0);
        QVERIFY(PixelsOf(Red).isEmpty());
        QVERIFY(PixelsOf(Blue).isEmpty());
        QVERIFY(PixelsOf(Purple).isEmpty());
        QCOMPARE(pixels_.pixel(panel.Left, panel.Top), Black);
        QCOMPARE(pixels_.pixel(panel.Left + 30, panel.Top + 20), Black);
    }

    // Width 40 plots column 0 alone: the stroke from the axis point to the first value.
    void widthFortyPlotsOneVerticalStroke()
    {
        Plot({8, 16, 40, 89}, 2, {300, 300, 90}, 0);
        const QList<QPoint> blue = PixelsOf(Blue);
        QCOMPARE(blue.size(), 2 * 42);
        for (const QPoint point : blue) {
            QVERIFY(point.x() == 37 || point.x() == 38);
            QVERIFY(point.y() >= 19 && point.y() <= 60);
        }
    }
};

QTEST_MAIN(PanelPlotterTest)
#include "test_panelplotter.moc"
