// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both demos' models in one program: each keeps its own clock and trail (two windows of one
// demo are shown apart on the headless front end, tests/headless/test_formstogether.cpp).
#include "Rividuzivozer/WaveModel.h"
#include "Vavedivurar/Oscillator.h"

#include <QTest>

using Rividuzivozer::WaveModel;
using Vavedivurar::Oscillator;

class TestModelsTogether : public QObject {
    Q_OBJECT

private slots:
    void clocksOfTheTwoDemosRunApart();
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

QTEST_APPLESS_MAIN(TestModelsTogether)
#include "test_modelstogether.moc"
