// The oscillator's clock, offsets and trail, against values worked out independently.
#include "Oscillator.h"

#include <QList>
#include <QTest>

#include <cmath>

namespace {

struct Tick {
    Offsets offsets;
    int trailX;
    int trailY;
};

// One tick as the window runs it, less the drawing.
Tick RunTick()
{
    TickClock();
    const Offsets offsets = ComputeOffsets();
    AdvanceTrail(offsets);
    return {offsets, TrailX, TrailY};
}

Tick RunTicks(int count)
{
    Tick last{};
    for (int i = 0; i < count; ++i)
        last = RunTick();
    return last;
}

bool Near(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

} // namespace

class TestOscillator : public QObject {
    Q_OBJECT

private slots:
    void init() { StartMotion(); }

    void creationStartsAtPhasePointOfZero();
    void ticks_data();
    void ticks();
    void trailTruncatesTowardZero_data();
    void trailTruncatesTowardZero();
    void dotEdges_data();
    void dotEdges();
    void clockIsNeverWrapped();
    void turnTakesAbout314Ticks();
    void motionRepeatsAfterATurn_data();
    void motionRepeatsAfterATurn();
};

void TestOscillator::creationStartsAtPhasePointOfZero()
{
    SimTime = 7.5;
    TrailX = -12;
    TrailY = 3;
    StartMotion();
    QCOMPARE(SimTime, 0.0);
    QCOMPARE(TrailX, 0);
    QCOMPARE(TrailY, 50);
}

void TestOscillator::ticks_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("clock");
    QTest::addColumn<double>("s0");
    QTest::addColumn<double>("c0");
    QTest::addColumn<double>("s1");
    QTest::addColumn<double>("c1");
    QTest::addColumn<int>("trailX");
    QTest::addColumn<int>("trailY");

    // The first segment ends at the phase point of clock -0.04; from the second on the trail
    // runs forward.
    QTest::newRow("first tick: trail point behind the start")
        << 1 << 0.01 << 1.999866669333308 << 49.99000033332889 << -7.991469396917269 << 49.84008531513097 << -7 << 49;
    QTest::newRow("second tick: trail moves forward")
        << 2 << 0.02 << 3.998933418663416 << 49.9600053330489 << -5.99640064794446 << 49.91002699676021 << -5 << 49;
    QTest::newRow("fifth tick: trail back at the start point")
        << 5 << 0.05 << 9.983341664682815 << 49.75020826390129 << 0.0 << 50.0 << 0 << 50;
}

void TestOscillator::ticks()
{
    QFETCH(int, count);
    QFETCH(double, clock);
    QFETCH(double, s0);
    QFETCH(double, c0);
    QFETCH(double, s1);
    QFETCH(double, c1);
    QFETCH(int, trailX);
    QFETCH(int, trailY);

    const Tick tick = RunTicks(count);
    QVERIFY2(Near(SimTime, clock, 1e-12), qPrintable(QString::number(SimTime, 'g', 17)));
    QVERIFY2(Near(tick.offsets.s0, s0, 1e-9), qPrintable(QString::number(tick.offsets.s0, 'g', 17)));
    QVERIFY2(Near(tick.offsets.c0, c0, 1e-9), qPrintable(QString::number(tick.offsets.c0, 'g', 17)));
    QVERIFY2(Near(tick.offsets.s1, s1, 1e-9), qPrintable(QString::number(tick.offsets.s1, 'g', 17)));
    QVERIFY2(Near(tick.offsets.c1, c1, 1e-9), qPrintable(QString::number(tick.offsets.c1, 'g', 17)));
    QCOMPARE(tick.trailX, trailX);
    QCOMPARE(tick.trailY, trailY);
}

void TestOscillator::trailTruncatesTowardZero_data()
{
    QTest::addColumn<double>("s1");
    QTest::addColumn<double>("c1");
    QTest::addColumn<int>("trailX");
    QTest::addColumn<int>("trailY");

    QTest::newRow("negative fractions go up") << -7.99 << -49.5 << -7 << -49;
    QTest::newRow("positive fractions go down") << 7.99 << 49.5 << 7 << 49;
    QTest::newRow("small negatives become zero") << -0.999 << -0.001 << 0 << 0;
    QTest::newRow("whole numbers stay") << -100.0 << 50.0 << -100 << 50;
}

void TestOscillator::trailTruncatesTowardZero()
{
    QFETCH(double, s1);
    QFETCH(double, c1);
    QFETCH(int, trailX);
    QFETCH(int, trailY);

    AdvanceTrail({0, 0, s1, c1});
    QCOMPARE(TrailX, trailX);
    QCOMPARE(TrailY, trailY);
}

void TestOscillator::dotEdges_data()
{
    QTest::addColumn<int>("centre");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("configurationEdge");
    QTest::addColumn<int>("phaseEdge");

    QTest::newRow("first tick at the design size") << 141 << 1.999866669333308 << 139 << 139;
    QTest::newRow("negative fraction: a pixel apart") << 141 << -1.5 << 136 << 137;
    QTest::newRow("near the left end: a pixel apart") << 141 << -99.99 << 38 << 39;
    QTest::newRow("negative whole offset agrees") << 141 << -2.0 << 136 << 136;
    QTest::newRow("positive fraction agrees") << 141 << 1.5 << 139 << 139;
    QTest::newRow("negative sum in a narrow window agrees") << 1 << -1.5 << -3 << -3;
}

void TestOscillator::dotEdges()
{
    QFETCH(int, centre);
    QFETCH(double, offset);
    QFETCH(int, configurationEdge);
    QFETCH(int, phaseEdge);

    QCOMPARE(ConfigurationDotEdge(centre, offset), configurationEdge);
    QCOMPARE(PhaseDotEdge(centre, offset), phaseEdge);
}

void TestOscillator::clockIsNeverWrapped()
{
    RunTicks(1001);
    QVERIFY2(Near(SimTime, 10.01, 1e-9), qPrintable(QString::number(SimTime, 'g', 17)));
    RunTicks(100000 - 1001);
    QVERIFY2(Near(SimTime, 1000.0, 1e-8), qPrintable(QString::number(SimTime, 'g', 17)));
}

// The red dot passes the centre going right again once a turn is done: a turn is π time
// units, 314.16 ticks, so the crossings fall on ticks 315, 629 and 943.
void TestOscillator::turnTakesAbout314Ticks()
{
    QList<int> crossings;
    double previous = RunTick().offsets.s0;
    for (int tick = 2; tick <= 1000; ++tick) {
        const double s0 = RunTick().offsets.s0;
        if (previous < 0 && s0 >= 0)
            crossings.append(tick);
        previous = s0;
    }
    QCOMPARE(crossings, QList<int>({315, 629, 943}));
}

void TestOscillator::motionRepeatsAfterATurn_data()
{
    QTest::addColumn<int>("start");

    QTest::newRow("from the first tick") << 1;
    QTest::newRow("from the start point of the trail") << 5;
    QTest::newRow("from the right end") << 80;
    QTest::newRow("from the upper left") << 200;
}

void TestOscillator::motionRepeatsAfterATurn()
{
    QFETCH(int, start);

    const Tick before = RunTicks(start);
    const Tick half = RunTicks(157);
    const Tick after = RunTicks(157);

    // Half a turn mirrors the dot through the origin, a whole one brings it back.
    QVERIFY(Near(half.offsets.s0, -before.offsets.s0, 0.2));
    QVERIFY(Near(half.offsets.c0, -before.offsets.c0, 0.2));
    QVERIFY(Near(after.offsets.s0, before.offsets.s0, 0.35));
    QVERIFY(Near(after.offsets.c0, before.offsets.c0, 0.35));
    QVERIFY(std::abs(after.trailX - before.trailX) <= 1);
    QVERIFY(std::abs(after.trailY - before.trailY) <= 1);
}

QTEST_APPLESS_MAIN(TestOscillator)
#include "test_oscillator.moc"
