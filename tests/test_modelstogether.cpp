// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both demos' models in one program: each keeps its own clock and trail, and two models of
// the same kind do not share state either.
#include "Rividuzivozer/WaveModel.h"
#include "Vavedivurar/Oscillator.h"

#include <QTest>

using Rividuzivozer::WaveModel;
using Rividuzivozer::WaveParameters;
using Vavedivurar::Oscillator;

class TestModelsTogether : public QObject {
    Q_OBJECT

private slots:
    void clocksOfTheTwoDemosRunApart();
    void twoModelsOfOneKindRunApart();
};

void TestModelsTogether::clocksOfTheTwoDemosRunApart()
{
    WaveModel waves;
    Oscillator oscillator;
    oscillator.StartMotion();

    // The wave clock wraps at tick 200; the oscillator's, never reset, reads 2.00.
    for (int tick = 0; tick < 200; ++tick) {
        waves.AdvanceClock(false);
        oscillator.TickClock();
        oscillator.AdvanceTrail(oscillator.ComputeOffsets());
    }
    QCOMPARE(waves.SimTime, 0.0);
    QCOMPARE_LT(std::abs(oscillator.SimTime - 2.0), 1e-12);
    // Trail point at clock 1.95: (Trunc(100 sin 3.9), Trunc(50 cos 3.9)).
    QCOMPARE(oscillator.TrailX, -68);
    QCOMPARE(oscillator.TrailY, -36);

    waves.ResetClock();
    QCOMPARE_LT(std::abs(oscillator.SimTime - 2.0), 1e-12);
}

void TestModelsTogether::twoModelsOfOneKindRunApart()
{
    WaveModel first;
    WaveModel second;
    first.SimTime = 5;
    const WaveParameters parameters;
    QCOMPARE(second.SimTime, 0.0);
    QVERIFY(first.Wave1(200, parameters) != second.Wave1(200, parameters));

    Oscillator one;
    Oscillator other;
    one.StartMotion();
    other.StartMotion();
    one.TickClock();
    one.AdvanceTrail(one.ComputeOffsets());
    QCOMPARE(one.TrailX, -7);
    QCOMPARE(other.TrailX, 0);
    QCOMPARE(other.SimTime, 0.0);
}

QTEST_APPLESS_MAIN(TestModelsTogether)
#include "test_modelstogether.moc"
