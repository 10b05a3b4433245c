// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real Vavedivurar program on a virtual display: after a little more than one turn of the
// ellipse the window shows the red line with its dot, the blue dot on the ellipse and the black
// trail all round it; a moment later both dots have moved.
#include "tests/EndToEnd.h"
#include "tests/Pixels.h"
#include "Vavedivurar/WindowDesign.h"

#include <QTest>

#include <memory>
#include <optional>

using namespace pixels;

namespace {

const QRect WindowArea = ScreenArea(Vavedivurar::DesignPlace);

// Phase-space origin at the design size, and the ellipse's half axes.
constexpr int Cx = 141;
constexpr int Cy = 141;

// (X/100)² + (P/50)² of a pixel: 1 on the ellipse the blue dot and the trail follow.
double EllipseRadius(int x, int y)
{
    const double X = (x - Cx) / 100.0;
    const double P = (y - Cy) / 50.0;
    return X * X + P * P;
}

// The phase-space area the blue dot can reach.
const QRect PhaseDotArea(39, 89, 206, 106);
// Rows of the red dot above and below the red line at row 27.
const QRect RedDotRows(38, 28, 208, 3);

// Black pixels near the ellipse in one quarter, off the axes and away from the blue dot, whose
// outline is black too. A quarter of the trail is over a hundred pixels long.
int TrailPixels(const QImage& picture, int xSign, int ySign)
{
    const auto dot = BoundsOf(picture, Blue, PhaseDotArea);
    const QRect dotBox = dot ? dot->adjusted(-4, -4, 4, 4) : QRect();
    int onEllipse = 0;
    for (int y = Cy - 55; y <= Cy + 55; ++y) {
        for (int x = Cx - 105; x <= Cx + 105; ++x) {
            if ((x - Cx) * xSign <= 0 || (y - Cy) * ySign <= 0 || dotBox.contains(x, y))
                continue;
            const double radius = EllipseRadius(x, y);
            if (radius > 0.9 && radius < 1.06 && picture.pixel(x, y) == Black)
                ++onEllipse;
        }
    }
    return onEllipse;
}

} // namespace

class TestOscillatorEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void redLine();
    void redDotOnTheLine();
    void blueDotOnTheEllipse();
    void trailAllRoundTheEllipse_data();
    void trailAllRoundTheEllipse();
    void dotsMove();

private:
    std::unique_ptr<DemoRun> demo_;
    QImage picture_;
};

void TestOscillatorEndToEnd::initTestCase()
{
    demo_ = std::make_unique<DemoRun>();
    QVERIFY2(demo_->Started(), qPrintable(demo_->Error()));
    // A turn of the ellipse takes 314 ticks of 10 ms, the lower left quarter last; a slow
    // start on a loaded machine gets more time.
    picture_ = demo_->GrabAfter(3500, WindowArea);
    for (int waited = 3500; waited < 20000 && TrailPixels(picture_, -1, 1) < 40; waited += 500)
        picture_ = demo_->GrabAfter(500, WindowArea);
    QVERIFY(demo_->Running());
    QCOMPARE(picture_.size(), WindowArea.size());
}

void TestOscillatorEndToEnd::cleanupTestCase()
{
    demo_.reset();
}

void TestOscillatorEndToEnd::redLine()
{
    // The dot stands on the line and leaves a gap where it was; the rest is red.
    int red = 0;
    for (int x = 41; x <= 241; ++x)
        red += picture_.pixel(x, 27) == Red;
    QCOMPARE_GE(red, 180);
    QCOMPARE(picture_.pixel(30, 27), White);
    // Above and below the line it is white, away from the dot, which reaches over both.
    const auto dot = BoundsOf(picture_, Red, RedDotRows);
    QVERIFY(dot.has_value());
    const int clear = dot->center().x() < 141 ? 200 : 80;
    QCOMPARE(picture_.pixel(clear, 26), White);
    QCOMPARE(picture_.pixel(clear, 40), White);
}

void TestOscillatorEndToEnd::redDotOnTheLine()
{
    const auto dot = BoundsOf(picture_, Red, RedDotRows);
    QVERIFY2(dot.has_value(), "no red dot on the line");
    QCOMPARE_LE(dot->width(), 6);
}

void TestOscillatorEndToEnd::blueDotOnTheEllipse()
{
    const auto dot = BoundsOf(picture_, Blue, picture_.rect());
    QVERIFY2(dot.has_value(), "no blue dot");
    QCOMPARE_LE(dot->width(), 5);
    QCOMPARE_LE(dot->height(), 5);
    const double radius = EllipseRadius(dot->center().x(), dot->center().y());
    QCOMPARE_GT(radius, 0.85);
    QCOMPARE_LT(radius, 1.15);
}

void TestOscillatorEndToEnd::trailAllRoundTheEllipse_data()
{
    QTest::addColumn<int>("xSign");
    QTest::addColumn<int>("ySign");

    // In the order the trail draws them: from the bottom to the right end, and on round.
    QTest::newRow("lower right") << 1 << 1;
    QTest::newRow("upper right") << 1 << -1;
    QTest::newRow("upper left") << -1 << -1;
    QTest::newRow("lower left") << -1 << 1;
}

void TestOscillatorEndToEnd::trailAllRoundTheEllipse()
{
    QFETCH(int, xSign);
    QFETCH(int, ySign);

    const int onEllipse = TrailPixels(picture_, xSign, ySign);
    QCOMPARE_GE(onEllipse, 40);

    // Inside the ellipse, clear of the axes, nothing is drawn.
    const QRect inside(Cx + xSign * 30 - 10, Cy + ySign * 25 - 10, 20, 20);
    QVERIFY(!BoundsOf(picture_, Black, inside).has_value());
}

void TestOscillatorEndToEnd::dotsMove()
{
    const QImage later = demo_->GrabAfter(300, WindowArea);
    const auto redBefore = BoundsOf(picture_, Red, RedDotRows);
    const auto redAfter = BoundsOf(later, Red, RedDotRows);
    const auto blueBefore = BoundsOf(picture_, Blue, PhaseDotArea);
    const auto blueAfter = BoundsOf(later, Blue, PhaseDotArea);
    QVERIFY(redBefore && redAfter && blueBefore && blueAfter);
    QVERIFY(redBefore->center() != redAfter->center());
    QVERIFY(blueBefore->center() != blueAfter->center());
}

QTEST_MAIN(TestOscillatorEndToEnd)
#include "test_oscillator_endtoend.moc"
