// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The oscillator's clock, offsets and trail, against values worked out independently.
#include "Vavedivurar/Oscillator.h"

#include <QList>
#include <QTest>

#include <cmath>

using Vavedivurar::Offsets;
using Vavedivurar::Oscillator;

namespace {

// What one tick yields: the offsets worked out from the stepped clock, and the trail point those
// offsets moved the model to.
struct Tick {
    Offsets offsets;
    int trailX;
    int trailY;
};

// One tick as the window runs it, less the drawing.
Tick RunTick(Oscillator& model)
{
    // The clock steps before the offsets are computed, so the first tick already reads 0.01, and
    // the trail takes the offsets of that same tick.
    model.TickClock();
    const Offsets offsets = model.ComputeOffsets();
    model.AdvanceTrail(offsets);
    return {offsets, model.TrailX, model.TrailY};
}

// Gives the state after the last of count ticks. The model keeps its clock, so a second call
// carries on where the first stopped; a count of 0 leaves the model alone and returns zeros.
Tick RunTicks(Oscillator& model, int count)
{
    Tick last{};
    for (int i = 0; i < count; ++i)
        last = RunTick(model);
    return last;
}

} // namespace

// Qt Test runs the private slots as tests, each slot with a _data twin once per row of that table.
class TestOscillator : public QObject {
    Q_OBJECT

private slots:
    void init();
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

private:
    Oscillator model_;
};

// A fresh model for every test, as the window's creation leaves it.
void TestOscillator::init()
{
    // Qt Test calls this before each data row too, so tick counts in a table start from clock 0
    // and not from where the previous row ended.
    model_ = Oscillator();
    model_.StartMotion();
}

void TestOscillator::creationStartsAtPhasePointOfZero()
{
    // Values unlike the starting ones, so the checks pass only if StartMotion sets all three.
    model_.SimTime = 7.5;
    model_.TrailX = -12;
    model_.TrailY = 3;
    model_.StartMotion();
    QCOMPARE(model_.SimTime, 0.0);
    QCOMPARE(model_.TrailX, 0);
    QCOMPARE(model_.TrailY, 50);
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
    // The second point lags the clock by 0.05, so here it is the phase point of 0: (100 sin 0, 50
    // cos 0) = (0, 50).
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

    const Tick tick = RunTicks(model_, count);
    // 0.01 has no exact binary form, so the summed clock is compared within a tolerance; the
    // trail's whole numbers are compared exactly.
    QCOMPARE_LT(std::abs(model_.SimTime - clock), 1e-12);
    QCOMPARE_LT(std::abs(tick.offsets.s0 - s0), 1e-9);
    QCOMPARE_LT(std::abs(tick.offsets.c0 - c0), 1e-9);
    QCOMPARE_LT(std::abs(tick.offsets.s1 - s1), 1e-9);
    QCOMPARE_LT(std::abs(tick.offsets.c1 - c1), 1e-9);
    QCOMPARE(tick.trailX, trailX);
    QCOMPARE(tick.trailY, trailY);
}

void TestOscillator::trailTruncatesTowardZero_data()
{
    QTest::addColumn<double>("s1");
    QTest::addColumn<double>("c1");
    QTest::addColumn<int>("trailX");
    QTest::addColumn<int>("trailY");

    // Tells truncation from rounding down: -7.99 becomes -7, where a floor would give -8.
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

    model_.AdvanceTrail({0, 0, s1, c1});
    QCOMPARE(model_.TrailX, trailX);
    QCOMPARE(model_.TrailY, trailY);
}

void TestOscillator::dotEdges_data()
{
    QTest::addColumn<int>("centre");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("configurationEdge");
    QTest::addColumn<int>("phaseEdge");

    QTest::newRow("first tick at the design size") << 141 << 1.999866669333308 << 139 << 139;
    // The configuration edge truncates the whole sum, 141 - 1.5 - 3 = 136.5 to 136; the phase edge
    // truncates the offset first, -1 + 141 - 3 = 137.
    QTest::newRow("negative fraction: a pixel apart") << 141 << -1.5 << 136 << 137;
    QTest::newRow("near the left end: a pixel apart") << 141 << -99.99 << 38 << 39;
    QTest::newRow("negative whole offset agrees") << 141 << -2.0 << 136 << 136;
    QTest::newRow("positive fraction agrees") << 141 << 1.5 << 139 << 139;
    // The sum is negative as well, so both truncations go up: -3.5 to -3, and -1 + 1 - 3 = -3.
    QTest::newRow("negative sum in a narrow window agrees") << 1 << -1.5 << -3 << -3;
}

void TestOscillator::dotEdges()
{
    QFETCH(int, centre);
    QFETCH(double, offset);
    QFETCH(int, configurationEdge);
    QFETCH(int, phaseEdge);

    QCOMPARE(Vavedivurar::ConfigurationDotEdge(centre, offset), configurationEdge);
    QCOMPARE(Vavedivurar::PhaseDotEdge(centre, offset), phaseEdge);
}

void TestOscillator::clockIsNeverWrapped()
{
    RunTicks(model_, 1001);
    QCOMPARE_LT(std::abs(model_.SimTime - 10.01), 1e-9);
    // Continues on the same model to 100000 ticks in all; the tolerance is wider because every
    // addition can add a rounding error.
    RunTicks(model_, 100000 - 1001);
    QCOMPARE_LT(std::abs(model_.SimTime - 1000.0), 1e-8);
}

// The red dot passes the centre going right again once a turn is done: a turn is π time
// units, 314.16 ticks, so the crossings fall on ticks 315, 629 and 943.
void TestOscillator::turnTakesAbout314Ticks()
{
    QList<int> crossings;
    double previous = RunTick(model_).offsets.s0;
    for (int tick = 2; tick <= 1000; ++tick) {
        const double s0 = RunTick(model_).offsets.s0;
        // Only the rise from negative counts, so the leftward pass half a turn later is left out.
        // Tick 314 has phase 6.28, just under 2π, and tick 315 has 6.30.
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

    const Tick before = RunTicks(model_, start);
    // 157 ticks advance the phase by 3.14, about 0.0016 short of π, which shifts s0 by at most
    // 0.16; hence the tolerance of 0.2.
    const Tick half = RunTicks(model_, 157);
    const Tick after = RunTicks(model_, 157);

    // Half a turn mirrors the dot through the origin, a whole one brings it back.
    QCOMPARE_LE(std::abs(half.offsets.s0 + before.offsets.s0), 0.2);
    QCOMPARE_LE(std::abs(half.offsets.c0 + before.offsets.c0), 0.2);
    // Over 314 ticks the shortfall doubles to about 0.0032, or 0.32 in s0.
    QCOMPARE_LE(std::abs(after.offsets.s0 - before.offsets.s0), 0.35);
    QCOMPARE_LE(std::abs(after.offsets.c0 - before.offsets.c0), 0.35);
    // Even so small a shift can carry a coordinate across a whole number, and truncation then
    // turns it into a full pixel.
    QCOMPARE_LE(std::abs(after.trailX - before.trailX), 1);
    QCOMPARE_LE(std::abs(after.trailY - before.trailY), 1);
}

QTEST_APPLESS_MAIN(TestOscillator)
#include "test_oscillator.moc"
