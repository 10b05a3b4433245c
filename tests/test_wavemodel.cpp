// The wave packets and the clock of the interference demo, against values worked out
// independently from the closed forms.
#include "WaveModel.h"

#include <QTest>

#include <cmath>

class WaveModelTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SimTime = 0; }

    void waveValues_data()
    {
        QTest::addColumn<int>("wave");
        QTest::addColumn<double>("clock");
        QTest::addColumn<double>("column");
        QTest::addColumn<int>("f1");
        QTest::addColumn<int>("f2");
        QTest::addColumn<int>("p2");
        QTest::addColumn<double>("expected");

        QTest::newRow("wave 1 at the axis at clock 0") << 1 << 0.0 << 0.0 << 300 << 300 << 180 << 0.0;
        QTest::newRow("wave 1 column 1") << 1 << 0.0 << 1.0 << 300 << 300 << 180 << 15.568947272267085;
        QTest::newRow("wave 1 column 4") << 1 << 0.0 << 4.0 << 300 << 300 << 180 << 39.66435661783377;
        QTest::newRow("wave 1 column 10 negative") << 1 << 0.0 << 10.0 << 300 << 300 << 180 << -28.795712082898596;
        QTest::newRow("wave 1 at the envelope centre") << 1 << 5.0 << 200.0 << 300 << 300 << 180 << -38.35697098652554;
        QTest::newRow("wave 1 ignores wave 2 settings") << 1 << 2.5 << 77.0 << 300 << 200 << -90 << -12.430344336406355;
        QTest::newRow("wave 2 phase 90 is the crest") << 2 << 0.0 << 0.0 << 300 << 300 << 90 << 40.0;
        QTest::newRow("wave 2 phase -90 frequency 200") << 2 << 2.5 << 77.0 << 300 << 200 << -90 << -27.1886246029748;
        QTest::newRow("wave 2 phase 37 frequency 500") << 2 << 7.3 << 250.0 << 300 << 500 << 37 << -2.84734599476929;
        QTest::newRow("sum of waves in phase doubles") << 3 << 0.0 << 4.0 << 300 << 300 << 0 << 79.32871323566754;
    }

    void waveValues()
    {
        QFETCH(int, wave);
        QFETCH(double, clock);
        QFETCH(double, column);
        QFETCH(int, f1);
        QFETCH(int, f2);
        QFETCH(int, p2);
        QFETCH(double, expected);

        SimTime = clock;
        const WaveParameters parameters{f1, f2, p2};
        const double value = wave == 1 ? Wave1(column, parameters)
                           : wave == 2 ? Wave2(column, parameters)
                                       : CurveValue(3, column, parameters);
        QVERIFY2(std::abs(value - expected) < 1e-9, qPrintable(QString::number(value, 'g', 17)));
    }

    void curvesSelectWavesAndTheirSum()
    {
        SimTime = 3.15;
        const WaveParameters parameters{300, 420, -40};
        for (int column = 0; column < 290; column += 17) {
            QCOMPARE(CurveValue(1, column, parameters), Wave1(column, parameters));
            QCOMPARE(CurveValue(2, column, parameters), Wave2(column, parameters));
            QCOMPARE(CurveValue(3, column, parameters), Wave1(column, parameters) + Wave2(column, parameters));
        }
    }

    // With both frequencies 300 and phase 180 the panels of the sum stay flat all cycle long.
    void oppositePhasesCancelForAWholeCycle()
    {
        const WaveParameters startValues;
        for (int tick = 0; tick < 200; ++tick) {
            AdvanceClock(false);
            for (int column = 0; column < 290; ++column) {
                const double sum = CurveValue(3, column, startValues);
                if (std::abs(sum) >= 1e-13)
                    QFAIL(qPrintable(QStringLiteral("sum %1 at column %2, clock %3").arg(sum).arg(column).arg(SimTime)));
            }
        }
    }

    void clockWrapsOnTheTwoHundredthTick()
    {
        for (int tick = 1; tick < 200; ++tick)
            QVERIFY(!AdvanceClock(true, [] { return 0.5; }));
        QCOMPARE(SimTime, 9.950000000000006);
        AdvanceClock(false);
        QCOMPARE(SimTime, 0.0);
    }

    void clockNeverExceedsTenAfterATick()
    {
        SimTime = 9.99;
        for (int tick = 0; tick < 100000; ++tick) {
            AdvanceClock(false);
            if (SimTime > 10)
                QFAIL(qPrintable(QStringLiteral("clock %1 after tick %2").arg(SimTime).arg(tick)));
        }
    }

    void resetPutsTheClockBackToZero()
    {
        SimTime = 7.35;
        ResetClock();
        QCOMPARE(SimTime, 0.0);
    }

    void randomPhaseDrawnOnlyOnAWrapWithTheSwitchOn_data()
    {
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<int>("drawsExpected");
        QTest::newRow("switch on") << true << 1;
        QTest::newRow("switch off") << false << 0;
    }

    void randomPhaseDrawnOnlyOnAWrapWithTheSwitchOn()
    {
        QFETCH(bool, switchOn);
        QFETCH(int, drawsExpected);

        int draws = 0;
        const RandomSource counting = [&draws] {
            ++draws;
            return 0.6;
        };
        for (int tick = 1; tick < 200; ++tick)
            QVERIFY(!AdvanceClock(switchOn, counting));
        QCOMPARE(draws, 0);

        const std::optional<int> phase = AdvanceClock(switchOn, counting);
        QCOMPARE(draws, drawsExpected);
        QCOMPARE(phase.has_value(), switchOn);
        if (switchOn)
            QCOMPARE(*phase, 36);
    }

    void randomPhaseTruncatesTowardZero_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("phase");
        QTest::newRow("draw 0 gives the only -180") << 0.0 << -180;
        QTest::newRow("smallest above -180") << 0.0028 << -178;
        QTest::newRow("just below a half") << 0.499 << 0;
        QTest::newRow("a half") << 0.5 << 0;
        QTest::newRow("just above a half") << 0.501 << 0;
        QTest::newRow("a quarter") << 0.25 << -90;
        QTest::newRow("negative fraction rounds up") << 0.1001 << -143;
        QTest::newRow("positive fraction rounds down") << 0.8999 << 143;
        QTest::newRow("largest draw never reaches 180") << std::nextafter(1.0, 0.0) << 179;
    }

    void randomPhaseTruncatesTowardZero()
    {
        QFETCH(double, draw);
        QFETCH(int, phase);
        QCOMPARE(RandomPhase(draw), phase);
    }

    void randomDrawsStayInTheHalfOpenUnitInterval()
    {
        Randomize();
        for (int i = 0; i < 100000; ++i) {
            const double r = Random();
            if (r < 0 || r >= 1)
                QFAIL(qPrintable(QString::number(r, 'g', 17)));
        }
    }
};

QTEST_APPLESS_MAIN(WaveModelTest)
#include "test_wavemodel.moc"
