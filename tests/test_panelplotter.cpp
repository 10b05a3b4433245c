// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The panel plotter on a canvas: frame, axes, and one curve point per column, truncated
// toward zero and drawn upward from the axis row.
#include "platform/core/Canvas.h"
#include "platform/core/RecordedPicture.h"
#include "Rividuzivozer/PanelPlotter.h"
#include "tests/Pixels.h"

#include <QTest>

#include <algorithm>
#include <utility>

using namespace pixels;
using Rividuzivozer::WaveParameters;

Q_DECLARE_METATYPE(TRect)

class TestPanelPlotter : public QObject {
    Q_OBJECT

private slots:
    void frameAxesAndBackground_data();
    void frameAxesAndBackground();
    void firstCurvePointsAtClockZero_data();
    void firstCurvePointsAtClockZero();
    void valuesTruncateTowardZero();
    void curveRunsFromTheVerticalAxisToTenPixelsShortOfTheRightEdge();
    void startValuesGiveAFlatSumOnTheAxis_data();
    void startValuesGiveAFlatSumOnTheAxis();
    void curveColourFollowsTheCurve_data();
    void curveColourFollowsTheCurve();
    void unknownCurveOrNarrowPanelLeavesFrameAndAxesAlone_data();
    void unknownCurveOrNarrowPanelLeavesFrameAndAxesAlone();
    void widthFortyPlotsOneVerticalStroke();
    void tickAfterTickAsPaintedAfresh();
    void reachOfPacketsIsWhereTheyReachAPixel_data();
    void reachOfPacketsIsWhereTheyReachAPixel();

private:
    // Plots on a grey window at the given clock.
    void Plot(const TRect& panel, int curve, const WaveParameters& parameters = {}, double clock = 0);

    TPicture pixels_;
};

namespace {

const TPixel Grey = 0xFFC8C8C8u;

const TRect Panel1 = Bounds(8, 16, 329, 89);
const TRect Panel3 = Bounds(8, 208, 329, 177);

TRecordedPicture GreyWindow()
{
    return TRecordedPicture({460, 420}, 1, Grey);
}

} // namespace

void TestPanelPlotter::Plot(const TRect& panel, int curve, const WaveParameters& parameters, double clock)
{
    Rividuzivozer::WaveModel model;
    model.SimTime = clock;
    TRecordedPicture window = GreyWindow();
    TCanvas canvas(window);
    Rividuzivozer::DrawPanel(canvas, panel, curve, model, parameters);
    pixels_ = std::move(window).Release();
}

void TestPanelPlotter::frameAxesAndBackground_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<TPixel>("color");

    // Frame round the bounds, pen 2 wide.
    QTest::newRow("frame top left") << QPoint(8, 16) << Black;
    QTest::newRow("frame top right") << QPoint(337, 16) << Black;
    QTest::newRow("frame bottom right") << QPoint(337, 105) << Black;
    QTest::newRow("frame bottom left") << QPoint(8, 105) << Black;
    QTest::newRow("frame reaches a row above the top") << QPoint(200, 15) << Black;
    QTest::newRow("nothing two rows above the top") << QPoint(200, 14) << Grey;
    QTest::newRow("background inside top left") << QPoint(20, 30) << White;
    QTest::newRow("background inside bottom right") << QPoint(335, 103) << White;
    // Vertical axis on column 38 from row 95 up to row 26; horizontal axis on row 60 from
    // column 33 to column 327.
    QTest::newRow("vertical axis bottom") << QPoint(38, 95) << Black;
    QTest::newRow("vertical axis top") << QPoint(38, 26) << Black;
    QTest::newRow("above the vertical axis") << QPoint(38, 24) << White;
    QTest::newRow("below the vertical axis") << QPoint(38, 97) << White;
    QTest::newRow("horizontal axis left end") << QPoint(33, 60) << Black;
    QTest::newRow("left of the horizontal axis") << QPoint(31, 60) << White;
    QTest::newRow("right of the horizontal axis") << QPoint(328, 60) << White;
}

void TestPanelPlotter::frameAxesAndBackground()
{
    QFETCH(QPoint, point);
    QFETCH(TPixel, color);

    Plot(Panel1, 1);
    QCOMPARE(pixels_.Pixel(point.x(), point.y()), color);
}

// At clock 0 with frequency 300 the values of the first columns are 0, 15.57, 28.64,
// 37.11 and 39.66.
void TestPanelPlotter::firstCurvePointsAtClockZero_data()
{
    QTest::addColumn<QPoint>("point");

    QTest::newRow("column 0 on the axis") << QPoint(38, 60);
    QTest::newRow("column 1: 15") << QPoint(39, 45);
    QTest::newRow("column 2: 28") << QPoint(40, 32);
    QTest::newRow("column 3: 37") << QPoint(41, 23);
    QTest::newRow("column 4: 39") << QPoint(42, 21);
}

void TestPanelPlotter::firstCurvePointsAtClockZero()
{
    QFETCH(QPoint, point);

    Plot(Panel1, 1);
    QCOMPARE(pixels_.Pixel(point.x(), point.y()), Red);
}

// The curve's extremes at clock 0 are 39.66 (column 4) and -37.08 (column 12): truncated
// toward zero they stand 39 above and 37 below the axis, the pen reaching one row beyond.
void TestPanelPlotter::valuesTruncateTowardZero()
{
    Plot(Panel1, 1);
    const std::optional<QRect> red = BoundsOf(pixels_, Red, AreaOf(pixels_));
    QVERIFY(red.has_value());
    QCOMPARE(red->top(), 60 - 39 - 1);
    QCOMPARE(red->bottom(), 60 + 37);
    QCOMPARE(pixels_.Pixel(50, 97), Red);
}

void TestPanelPlotter::curveRunsFromTheVerticalAxisToTenPixelsShortOfTheRightEdge()
{
    // Clock 4: the envelope's centre at column 160, the carrier visible across the panel.
    Plot(Panel1, 1, {}, 4);
    const std::optional<QRect> red = BoundsOf(pixels_, Red, AreaOf(pixels_));
    QVERIFY(red.has_value());
    QCOMPARE(red->left(), 37);
    QCOMPARE(red->right(), 327);
}

void TestPanelPlotter::startValuesGiveAFlatSumOnTheAxis_data()
{
    QTest::addColumn<double>("clock");

    QTest::newRow("clock 0") << 0.0;
    QTest::newRow("clock 2.5") << 2.5;
    QTest::newRow("clock 5, packet mid-panel") << 5.0;
    QTest::newRow("clock 9.95, last before the wrap") << 9.95;
}

// A flat line two pixels thick on the axis row, from the vertical axis to the curve's end.
void TestPanelPlotter::startValuesGiveAFlatSumOnTheAxis()
{
    QFETCH(double, clock);

    Plot(Panel3, 3, {}, clock);
    QCOMPARE(PixelsOf(pixels_, Purple).size(), 2 * 291);
    QCOMPARE(BoundsOf(pixels_, Purple, AreaOf(pixels_)), QRect(QPoint(37, 295), QPoint(327, 296)));
}

void TestPanelPlotter::curveColourFollowsTheCurve_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<TPixel>("color");

    QTest::newRow("wave 1 red") << 1 << Red;
    QTest::newRow("wave 2 blue") << 2 << Blue;
    QTest::newRow("sum purple") << 3 << Purple;
}

void TestPanelPlotter::curveColourFollowsTheCurve()
{
    QFETCH(int, curve);
    QFETCH(TPixel, color);

    Plot(Panel3, curve, {300, 250, 0}, 3);
    QCOMPARE_GT(PixelsOf(pixels_, color).size(), 300);
    for (const TPixel other : {Red, Blue, Purple})
        if (other != color)
            QVERIFY(PixelsOf(pixels_, other).isEmpty());
}

void TestPanelPlotter::unknownCurveOrNarrowPanelLeavesFrameAndAxesAlone_data()
{
    QTest::addColumn<TRect>("panel");
    QTest::addColumn<int>("curve");

    QTest::newRow("curve 0") << Panel1 << 0;
    QTest::newRow("curve 4") << Panel1 << 4;
    QTest::newRow("width 39") << Bounds(8, 16, 39, 89) << 2;
    QTest::newRow("width 0") << Bounds(8, 16, 0, 89) << 2;
}

void TestPanelPlotter::unknownCurveOrNarrowPanelLeavesFrameAndAxesAlone()
{
    QFETCH(TRect, panel);
    QFETCH(int, curve);

    Plot(panel, curve, {300, 300, 90}, 0);
    QVERIFY(PixelsOf(pixels_, Red).isEmpty());
    QVERIFY(PixelsOf(pixels_, Blue).isEmpty());
    QVERIFY(PixelsOf(pixels_, Purple).isEmpty());
    QCOMPARE(pixels_.Pixel(panel.Left, panel.Top), Black);
    QCOMPARE(pixels_.Pixel(panel.Left + 30, panel.Top + 20), Black);
}

// Width 40 plots column 0 alone: the stroke from the axis point to the first value.
void TestPanelPlotter::widthFortyPlotsOneVerticalStroke()
{
    Plot(Bounds(8, 16, 40, 89), 2, {300, 300, 90}, 0);
    QCOMPARE(PixelsOf(pixels_, Blue).size(), 2 * 42);
    QCOMPARE(BoundsOf(pixels_, Blue, AreaOf(pixels_)), QRect(QPoint(37, 19), QPoint(38, 60)));
}

// The plotter keeps what it drew and the waves' values from panel to panel; tick after tick, with
// the parameters changing and something drawn over the panels, its picture is the one painted
// afresh, panel by panel, by a plotter that knows nothing.
void TestPanelPlotter::tickAfterTickAsPaintedAfresh()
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
        QVERIFY2(SamePixels(kept.Pixels(), afresh.Pixels()), qPrintable(QStringLiteral("tick %1").arg(tick)));
    }
}

void TestPanelPlotter::reachOfPacketsIsWhereTheyReachAPixel_data()
{
    QTest::addColumn<int>("waves");
    QTest::addColumn<int>("columns");

    QTest::newRow("one wave, the panel's 290 columns") << 1 << 290;
    QTest::newRow("the sum, the panel's 290 columns") << 2 << 290;
    QTest::newRow("one wave, 10 columns") << 1 << 10;
    QTest::newRow("the sum, one column") << 2 << 1;
    QTest::newRow("no columns") << 1 << 0;
}

void TestPanelPlotter::reachOfPacketsIsWhereTheyReachAPixel()
{
    QFETCH(int, waves);
    QFETCH(int, columns);

    Rividuzivozer::WaveModel model;
    for (int tick = 0; tick < 200; ++tick) {
        model.AdvanceClock(false);
        const Rividuzivozer::ColumnReach reach = Rividuzivozer::ReachOfPackets(model, waves, columns);
        for (int column = 0; column < columns; ++column) {
            const bool inside = column >= reach.first && column <= reach.last;
            QVERIFY2(inside == !model.BelowOnePixel(column, waves),
                     qPrintable(QStringLiteral("clock %1, column %2").arg(model.SimTime).arg(column)));
        }
    }
}

QTEST_MAIN(TestPanelPlotter)
#include "test_panelplotter.moc"
