// The real Vavedivurar program on a virtual display: after a little more than one turn of the
// ellipse the window shows the red line with its dot, the blue dot on the ellipse and the black
// trail all round it; a moment later both dots have moved.
#include "EndToEnd.h"

#include <QTest>

#include <memory>
#include <optional>

namespace {

const QRect WindowArea(200, 150, 283, 283);
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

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

// The bounding box of the pixels of one colour inside area, if there are any.
std::optional<QRect> ColorBounds(const QImage& image, const QRect& area, QRgb color)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == color)
                bounds |= QRect(x, y, 1, 1);
    if (bounds.isNull())
        return std::nullopt;
    return bounds;
}

// The phase-space area the blue dot can reach.
const QRect PhaseDotArea(39, 89, 206, 106);
// Rows of the red dot above and below the red line at row 27.
const QRect RedDotRows(38, 28, 208, 3);

// Black pixels near the ellipse in one quarter, off the axes and away from the blue dot, whose
// outline is black too. A quarter of the trail is over a hundred pixels long.
int TrailPixels(const QImage& picture, int xSign, int ySign)
{
    const auto dot = ColorBounds(picture, PhaseDotArea, Blue);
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

class OscillatorEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { demo.reset(); }
    void redLine();
    void redDotOnTheLine();
    void blueDotOnTheEllipse();
    void trailAllRoundTheEllipse_data();
    void trailAllRoundTheEllipse();
    void dotsMove();

private:
    std::unique_ptr<DemoRun> demo;
    QImage picture;
};

void OscillatorEndToEnd::initTestCase()
{
    demo = std::make_unique<DemoRun>();
    QVERIFY2(demo->Started(), qPrintable(demo->Error()));
    // A turn of the ellipse takes 314 ticks of 10 ms, the lower left quarter last; a slow
    // start on a loaded machine gets more time.
    picture = demo->GrabAfter(3500, WindowArea);
    for (int waited = 3500; waited < 20000 && TrailPixels(picture, -1, 1) < 40; waited += 500)
        picture = demo->GrabAfter(500, WindowArea);
    QVERIFY(demo->Running());
    QCOMPARE(picture.size(), WindowArea.size());
}

void OscillatorEndToEnd::redLine()
{
    // The dot stands on the line and leaves a gap where it was; the rest is red.
    int red = 0;
    for (int x = 41; x <= 241; ++x)
        red += picture.pixel(x, 27) == Red;
    QVERIFY2(red >= 180, qPrintable(QString::number(red)));
    QCOMPARE(picture.pixel(30, 27), White);
    QCOMPARE(picture.pixel(120, 26), White);
    QCOMPARE(picture.pixel(120, 40), White);
}

void OscillatorEndToEnd::redDotOnTheLine()
{
    const auto dot = ColorBounds(picture, RedDotRows, Red);
    QVERIFY2(dot.has_value(), "no red dot on the line");
    QVERIFY2(dot->width() <= 6, qPrintable(QString::number(dot->width())));
}

void OscillatorEndToEnd::blueDotOnTheEllipse()
{
    const auto dot = ColorBounds(picture, QRect(QPoint(0, 0), picture.size()), Blue);
    QVERIFY2(dot.has_value(), "no blue dot");
    QVERIFY2(dot->width() <= 5 && dot->height() <= 5, "more blue than one dot");
    const double radius = EllipseRadius(dot->center().x(), dot->center().y());
    QVERIFY2(radius > 0.85 && radius < 1.15, qPrintable(QString::number(radius)));
}

void OscillatorEndToEnd::trailAllRoundTheEllipse_data()
{
    QTest::addColumn<int>("xSign");
    QTest::addColumn<int>("ySign");

    // In the order the trail draws them: from the bottom to the right end, and on round.
    QTest::newRow("lower right") << 1 << 1;
    QTest::newRow("upper right") << 1 << -1;
    QTest::newRow("upper left") << -1 << -1;
    QTest::newRow("lower left") << -1 << 1;
}

void OscillatorEndToEnd::trailAllRoundTheEllipse()
{
    QFETCH(int, xSign);
    QFETCH(int, ySign);

    const int onEllipse = TrailPixels(picture, xSign, ySign);
    QVERIFY2(onEllipse >= 40, qPrintable(QString::number(onEllipse)));

    // Inside the ellipse, clear of the axes, nothing is drawn.
    const QRect inside(Cx + xSign * 30 - 10, Cy + ySign * 25 - 10, 20, 20);
    QVERIFY(!ColorBounds(picture, inside, Black).has_value());
}

void OscillatorEndToEnd::dotsMove()
{
    const QImage later = demo->GrabAfter(300, WindowArea);
    const auto redBefore = ColorBounds(picture, RedDotRows, Red);
    const auto redAfter = ColorBounds(later, RedDotRows, Red);
    const auto blueBefore = ColorBounds(picture, PhaseDotArea, Blue);
    const auto blueAfter = ColorBounds(later, PhaseDotArea, Blue);
    QVERIFY(redBefore && redAfter && blueBefore && blueAfter);
    QVERIFY(redBefore->center() != redAfter->center());
    QVERIFY(blueBefore->center() != blueAfter->center());
}

QTEST_MAIN(OscillatorEndToEnd)
#include "test_oscillator_endtoend.moc"
