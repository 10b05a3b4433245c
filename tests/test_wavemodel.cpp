// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The wave packets and the clock of the interference demo, against values worked out
// independently from the closed forms.
#include "Rividuzivozer/WaveModel.h"

#include <QTest>

#include <cmath>

using Rividuzivozer::WaveModel;
using Rividuzivozer::WaveParameters;

// Lets the data tables below carry a WaveParameters as a column, since Qt Test stores each cell as
// a QVariant. The macro specialises a Qt template, so it stands outside any namespace and ahead of
// the first table that uses the type.
Q_DECLARE_METATYPE(WaveParameters)

class TestWaveModel : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots by itself. One ending in _data only fills the table for the slot of
    // the same name, which then runs once per row. Each test builds its own WaveModel, so no clock
    // value passes from one to another.
    void waveValues_data();
    void waveValues();
    void curvesSelectWavesAndTheirSum_data();
    void curvesSelectWavesAndTheirSum();
    void oppositePhasesCancelForAWholeCycle();
    void wavesTogetherAreTheVerySameValues_data();
    void wavesTogetherAreTheVerySameValues();
    void belowOnePixelTruncatesToZero_data();
    void belowOnePixelTruncatesToZero();
    void clockWrapsOnTheTwoHundredthTick();
    void clockNeverExceedsTenAfterATick();
    void resetPutsTheClockBackToZero();
    void randomPhaseDrawnOnlyOnAWrapWithTheSwitchOn_data();
    void randomPhaseDrawnOnlyOnAWrapWithTheSwitchOn();
    void randomPhaseTruncatesTowardZero_data();
    void randomPhaseTruncatesTowardZero();
    void randomDrawsStayInTheHalfOpenUnitInterval();
};

void TestWaveModel::waveValues_data()
{
    QTest::addColumn<int>("wave");
    QTest::addColumn<double>("clock");
    QTest::addColumn<double>("column");
    QTest::addColumn<int>("f1");
    QTest::addColumn<int>("f2");
    QTest::addColumn<int>("p2");
    QTest::addColumn<double>("expected");

    // The centre of the envelope moves 40 columns per unit of clock, so at clock 5.0 it is at
    // column 200. The amplitude is 40, which wave 2 reaches at clock 0, column 0 with phase 90.
    QTest::newRow("wave 1 at the axis at clock 0") << 1 << 0.0 << 0.0 << 300 << 300 << 180 << 0.0;
    QTest::newRow("wave 1 column 1") << 1 << 0.0 << 1.0 << 300 << 300 << 180 << 15.568947272267085;
    QTest::newRow("wave 1 column 4") << 1 << 0.0 << 4.0 << 300 << 300 << 180 << 39.66435661783377;
    QTest::newRow("wave 1 column 10 negative") << 1 << 0.0 << 10.0 << 300 << 300 << 180 << -28.795712082898596;
    QTest::newRow("wave 1 at the envelope centre") << 1 << 5.0 << 200.0 << 300 << 300 << 180 << -38.35697098652554;
    // Same clock, column and settings as the row for wave 2 with phase -90 below. Only the wave
    // differs, so a mix-up of the two parameter sets would show here.
    QTest::newRow("wave 1 ignores wave 2 settings") << 1 << 2.5 << 77.0 << 300 << 200 << -90 << -12.430344336406355;
    QTest::newRow("wave 2 phase 90 is the crest") << 2 << 0.0 << 0.0 << 300 << 300 << 90 << 40.0;
    QTest::newRow("wave 2 phase -90 frequency 200") << 2 << 2.5 << 77.0 << 300 << 200 << -90 << -27.1886246029748;
    QTest::newRow("wave 2 phase 37 frequency 500") << 2 << 7.3 << 250.0 << 300 << 500 << 37 << -2.84734599476929;
    // With equal frequencies and phase 0 both waves are the same, so the sum is twice the wave 1
    // value at column 4: 2 x 39.66435661783377.
    QTest::newRow("sum of waves in phase doubles") << 3 << 0.0 << 4.0 << 300 << 300 << 0 << 79.32871323566754;
}

void TestWaveModel::waveValues()
{
    QFETCH(int, wave);
    QFETCH(double, clock);
    QFETCH(double, column);
    QFETCH(int, f1);
    QFETCH(int, f2);
    QFETCH(int, p2);
    QFETCH(double, expected);

    WaveModel model;
    model.SimTime = clock;
    const WaveParameters parameters{f1, f2, p2};
    // Waves 1 and 2 are asked for directly; any other number takes the sum, which only CurveValue
    // gives.
    const double value = wave == 1 ? model.Wave1(column, parameters)
                       : wave == 2 ? model.Wave2(column, parameters)
                                   : model.CurveValue(3, column, parameters);
    QCOMPARE_LT(std::abs(value - expected), 1e-9);
}

void TestWaveModel::curvesSelectWavesAndTheirSum_data()
{
    QTest::addColumn<double>("column");

    QTest::newRow("on the axis") << 0.0;
    QTest::newRow("ahead of the packet") << 17.0;
    QTest::newRow("at the envelope centre") << 126.0;
    QTest::newRow("last column") << 289.0;
}

void TestWaveModel::curvesSelectWavesAndTheirSum()
{
    QFETCH(double, column);

    WaveModel model;
    // Clock 3.15 puts the envelope's centre at 40 x 3.15 = 126, the column of the third row.
    model.SimTime = 3.15;
    const WaveParameters parameters{300, 420, -40};
    const double wave1 = model.Wave1(column, parameters);
    const double wave2 = model.Wave2(column, parameters);
    // If the two waves were equal here, the comparisons below could not tell curve 1 from curve 2.
    QVERIFY(wave1 != wave2);
    QCOMPARE(model.CurveValue(1, column, parameters), wave1);
    QCOMPARE(model.CurveValue(2, column, parameters), wave2);
    QCOMPARE(model.CurveValue(3, column, parameters), wave1 + wave2);
}

// With both frequencies 300 and phase 180 the panel of the sum stays flat all cycle long.
void TestWaveModel::oppositePhasesCancelForAWholeCycle()
{
    WaveModel model;
    const WaveParameters startValues;
    // The clock advances before the columns are checked, so the 200 passes see it from one step
    // after 0 up to the last value before the wrap, and then 0 itself.
    for (int tick = 0; tick < 200; ++tick) {
        model.AdvanceClock(false);
        // The bound leaves room for rounding: the two waves are computed separately and need not
        // cancel to exactly 0.
        for (int column = 0; column < 290; ++column)
            QCOMPARE_LT(std::abs(model.CurveValue(3, column, startValues)), 1e-13);
    }
}

void TestWaveModel::wavesTogetherAreTheVerySameValues_data()
{
    QTest::addColumn<WaveParameters>("parameters");

    QTest::newRow("start values") << WaveParameters{};
    QTest::newRow("frequencies apart, phase 37") << WaveParameters{300, 470, 37};
    QTest::newRow("lowest frequency, phase -180") << WaveParameters{300, 200, -180};
}

// Computed together, with one envelope, the waves are bit for bit those computed apart: the
// plotter adds them up for the third panel.
void TestWaveModel::wavesTogetherAreTheVerySameValues()
{
    QFETCH(WaveParameters, parameters);

    WaveModel model;
    for (int tick = 0; tick < 200; ++tick) {
        model.AdvanceClock(false);
        for (int column = 0; column <= 300; ++column) {
            const Rividuzivozer::WavePair waves = model.Waves(column, parameters);
            // Plain == on purpose: QCOMPARE on doubles accepts a small relative difference, which
            // would hide a change in the last bits.
            QVERIFY2(waves.wave1 == model.Wave1(column, parameters) && waves.wave2 == model.Wave2(column, parameters),
                     qPrintable(QStringLiteral("clock %1, column %2").arg(model.SimTime).arg(column)));
        }
    }
}

void TestWaveModel::belowOnePixelTruncatesToZero_data()
{
    // How many waves are added up, which BelowOnePixel needs to know: two waves in phase reach
    // twice the height of one, so their sum stays below a pixel over fewer columns.
    QTest::addColumn<int>("waves");
    QTest::addColumn<WaveParameters>("parameters");

    QTest::newRow("wave 2, start values") << 1 << WaveParameters{};
    QTest::newRow("wave 2, frequency 500, phase 90") << 1 << WaveParameters{300, 500, 90};
    QTest::newRow("the sum, waves in phase") << 2 << WaveParameters{300, 300, 0};
    QTest::newRow("the sum, frequencies apart") << 2 << WaveParameters{300, 230, -60};
}

// Where the envelope keeps the packets below one pixel, the values truncate to 0, with a margin
// of over 1 % to spare; nearer the centre, some do not.
void TestWaveModel::belowOnePixelTruncatesToZero()
{
    QFETCH(int, waves);
    QFETCH(WaveParameters, parameters);

    WaveModel model;
    double largestBelow = 0;
    int reaching = 0;
    for (int tick = 0; tick < 200; ++tick) {
        model.AdvanceClock(false);
        for (int column = 0; column <= 300; ++column) {
            const double value = waves == 1 ? model.Wave2(column, parameters) : model.CurveValue(3, column, parameters);
            if (!model.BelowOnePixel(column, waves)) {
                // A column not reported as below one pixel may still hold a small value, for
                // instance where the wave crosses zero, so it is counted only when it reaches 1
                // and is never a failure.
                reaching += std::abs(value) >= 1;
                continue;
            }
            largestBelow = std::max(largestBelow, std::abs(value));
            QCOMPARE(Trunc(value), 0);
        }
    }
    QCOMPARE_LT(largestBelow, 0.99);
    // Shows that the waves are not simply flat: over 1000 of the 200 x 301 samples reach a whole
    // pixel.
    QCOMPARE_GT(reaching, 1000);
}

void TestWaveModel::clockWrapsOnTheTwoHundredthTick()
{
    WaveModel model;
    // The 199 ticks before the wrap return no phase even with the switch on. The test is for an
    // empty optional, not for a zero: a draw of 0.5 would give phase 0, which still counts as a
    // value.
    for (int tick = 1; tick < 200; ++tick)
        QVERIFY(!model.AdvanceClock(true, [] { return 0.5; }));
    // 199 steps of 0.05, with the rounding error of repeated addition in the last digits.
    QCOMPARE(model.SimTime, 9.950000000000006);
    model.AdvanceClock(false);
    // The wrap sets the clock to 0 and carries no remainder over. Against 0.0 QCOMPARE accepts no
    // deviation, so this is an exact check.
    QCOMPARE(model.SimTime, 0.0);
}

void TestWaveModel::clockNeverExceedsTenAfterATick()
{
    WaveModel model;
    // A start off the usual steps: one more step would give 10.04, so the first tick already has
    // to wrap.
    model.SimTime = 9.99;
    for (int tick = 0; tick < 100000; ++tick) {
        model.AdvanceClock(false);
        QCOMPARE_LE(model.SimTime, 10.0);
    }
}

void TestWaveModel::resetPutsTheClockBackToZero()
{
    WaveModel model;
    model.SimTime = 7.35;
    model.ResetClock();
    QCOMPARE(model.SimTime, 0.0);
}

void TestWaveModel::randomPhaseDrawnOnlyOnAWrapWithTheSwitchOn_data()
{
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<int>("drawsExpected");

    QTest::newRow("switch on") << true << 1;
    QTest::newRow("switch off") << false << 0;
}

void TestWaveModel::randomPhaseDrawnOnlyOnAWrapWithTheSwitchOn()
{
    QFETCH(bool, switchOn);
    QFETCH(int, drawsExpected);

    WaveModel model;
    int draws = 0;
    // Counts its calls, so the test sees whether a number was drawn at all and not just whether a
    // phase came back. This matters with the switch off, where a wasted draw would otherwise go
    // unnoticed.
    const RandomSource counting = [&draws] {
        ++draws;
        return 0.6;
    };
    // Stops one tick short of the wrap, so the next call is the one that may draw.
    for (int tick = 1; tick < 200; ++tick)
        QVERIFY(!model.AdvanceClock(switchOn, counting));
    QCOMPARE(draws, 0);

    const std::optional<int> phase = model.AdvanceClock(switchOn, counting);
    QCOMPARE(draws, drawsExpected);
    QCOMPARE(phase.has_value(), switchOn);
    if (switchOn)
        QCOMPARE(*phase, 36);
}

void TestWaveModel::randomPhaseTruncatesTowardZero_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("phase");

    // The phase is draw x 360 - 180 with the fraction cut off. Only a draw of exactly 0 gives
    // -180, while 0.0028 gives -178.992 and so -178. Draws on both sides of a half, such as 0.499
    // (-0.36) and 0.501 (0.36), all end at 0. Rounding down instead would turn -143.964 into -144,
    // not -143.
    QTest::newRow("draw 0 gives the only -180") << 0.0 << -180;
    QTest::newRow("smallest above -180") << 0.0028 << -178;
    QTest::newRow("just below a half") << 0.499 << 0;
    QTest::newRow("a half") << 0.5 << 0;
    QTest::newRow("just above a half") << 0.501 << 0;
    QTest::newRow("a quarter") << 0.25 << -90;
    QTest::newRow("negative fraction rounds up") << 0.1001 << -143;
    QTest::newRow("positive fraction rounds down") << 0.8999 << 143;
    // The largest double below 1 gives a little under 180, which is cut to 179.
    QTest::newRow("largest draw never reaches 180") << std::nextafter(1.0, 0.0) << 179;
}

void TestWaveModel::randomPhaseTruncatesTowardZero()
{
    QFETCH(double, draw);
    QFETCH(int, phase);

    QCOMPARE(Rividuzivozer::RandomPhase(draw), phase);
}

void TestWaveModel::randomDrawsStayInTheHalfOpenUnitInterval()
{
    // Seeded from the clock, so each run checks other draws.
    Randomize();
    for (int i = 0; i < 100000; ++i) {
        const double r = Random();
        QCOMPARE_GE(r, 0.0);
        // A draw of 1 would make RandomPhase return 180, outside its range of -180 to 179.
        QCOMPARE_LT(r, 1.0);
    }
}

// No application object is created: the model and the random routines need neither a window nor an
// event loop.
QTEST_APPLESS_MAIN(TestWaveModel)
#include "test_wavemodel.moc"
