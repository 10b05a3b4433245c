// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Vavedivurar window through long runs: a million ticks through random resizes, the clock
// a year of running reaches, and a seeded storm of desktop and user events between ticks. The
// dots always stand where the clock puts them, nothing leaves the ellipse, nothing grows.
#include "platform/core/Application.h"
#include "platform/core/RunTime.h"
#include "platform/qt/QtWidgets.h"
#include "tests/Endurance.h"
#include "tests/StormSeed.h"
#include "tests/Pixels.h"
#include "Vavedivurar/Main.h"

#include <QTest>

#include <cmath>
#include <memory>
#include <numbers>

using namespace endurance;
using Vavedivurar::Offsets;
using Vavedivurar::Oscillator;
using Vavedivurar::TForm1;

namespace {

// The clock after a year of 10 ms ticks of 0.01: 3.15e7 time units.
constexpr double AYearOfRunning = 3.2e7;

// The motion's formulas, worked in long double from the clock's own value.
long double Position(long double t)
{
    return 100 * std::sin(2 * t);
}

long double Momentum(long double t)
{
    return 50 * std::cos(2 * t);
}

double Deviation(double computed, long double exact)
{
    return static_cast<double>(std::fabs(computed - exact));
}

} // namespace

class TestOscillatorEndurance : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void millionTicksThroughRandomResizes();
    void motionStaysExactAfterAYear();
    void stormOfDesktopEvents();

private:
    void Show(TForm1& form);
    // After a tick: the dots where the clock puts them round the centre of the window's outer
    // size, within the ellipse's bounds, and the picture covering the window.
    void VerifyScene(const TForm1& form) const;
    // At any time: the trail point within the ellipse's bounds, the picture covering the window.
    void VerifyTrailAndPicture(const TForm1& form) const;

    std::unique_ptr<TForm1> form_;
    std::unique_ptr<WindowStorm> storm_;
    int event_ = 0;
};

void TestOscillatorEndurance::init()
{
    form_ = CreateFormObject<TForm1>();
    form_->Timer1.SetEnabled(false);
    event_ = 0;
}

void TestOscillatorEndurance::cleanup()
{
    if (storm_ && QTest::currentTestFailed())
        qWarning("failed after event %d: %s", event_, qPrintable(storm_->LastEvent()));
    storm_.reset();
    form_.reset();
}

void TestOscillatorEndurance::Show(TForm1& form)
{
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&qt::Widget(form)));
}

void TestOscillatorEndurance::VerifyScene(const TForm1& form) const
{
    const int cx = form.Width() / 2;
    const int cy = form.Height() / 2;
    const Offsets offsets = form.Model.ComputeOffsets();
    QCOMPARE(form.Shape1.Left(), Trunc(cx + offsets.s0 - 3));
    QCOMPARE(form.Shape2.Left(), Trunc(offsets.s0) + cx - 3);
    QCOMPARE(form.Shape2.Top(), Trunc(offsets.c0) + cy - 3);
    // Within the ellipse's bounds: 100 pixels either side, 50 above and below.
    QCOMPARE_LE(std::abs(form.Shape1.Left() - (cx - 3)), 100);
    QCOMPARE_LE(std::abs(form.Shape2.Left() - (cx - 3)), 100);
    QCOMPARE_LE(std::abs(form.Shape2.Top() - (cy - 3)), 50);
    VerifyTrailAndPicture(form);
}

void TestOscillatorEndurance::VerifyTrailAndPicture(const TForm1& form) const
{
    QCOMPARE_LE(std::abs(form.Model.TrailX), 100);
    QCOMPARE_LE(std::abs(form.Model.TrailY), 50);
    const QWidget& window = qt::Widget(form);
    if (window.isVisible()) {
        const QString misfit =
            PictureFitFaults(QSize(form.Pixels().Width(), form.Pixels().Height()), window, form.Pixels().Ratio());
        QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    }
}

// Many turns of the ellipse while the window is resized at random every 500 ticks, down to sizes
// where the scene lies mostly outside it. Every ten thousand ticks the picture, the Qt objects
// and the heap are as large as they were at the same window size early in the run.
void TestOscillatorEndurance::millionTicksThroughRandomResizes()
{
    const int ticks = LongRunTicks(1000000);
    Show(*form_);
    QWidget& window = qt::Widget(*form_);
    QRandomGenerator random(20261215);
    Oscillator clock;
    std::size_t heapAtStart = 0;
    int objectsAtStart = 0;
    for (int tick = 1; tick <= ticks; ++tick) {
        if (tick % 500 == 0)
            window.resize(random.bounded(1, 600), random.bounded(1, 600));
        // Back at the design size for the measures, so the picture is the same size each time.
        if (tick % 10000 == 0)
            window.resize(283, 283);
        form_->Timer1.Fire();
        clock.TickClock();
        VerifyScene(*form_);
        // The picture shown now and then, as the event loop does between ticks.
        if (tick % 100 == 0)
            QApplication::processEvents();
        if (tick == 10000) {
            heapAtStart = HeapInUse();
            objectsAtStart = ObjectCount(window);
        }
        if (tick > 10000 && tick % 10000 == 0) {
            QCOMPARE(form_->Model.SimTime, clock.SimTime);
            QCOMPARE(ObjectCount(window), objectsAtStart);
            QCOMPARE_LE(HeapInUse(), heapAtStart + HeapSlack);
        }
    }
    QCOMPARE(form_->Model.SimTime, clock.SimTime);
    QCOMPARE_LT(std::abs(form_->Model.SimTime - ticks * 0.01), 1e-3);
}

// At the clock a year of running reaches, ticks still step it by 0.01 to within a rounding of
// that clock (3.7e-9), the offsets agree with the motion's formulas to 1e-6, and a turn of the
// ellipse draws the picture it draws in the first minute from the same phase.
void TestOscillatorEndurance::motionStaysExactAfterAYear()
{
    form_->Model.SimTime = AYearOfRunning;
    auto young = CreateFormObject<TForm1>();
    young->Timer1.SetEnabled(false);
    // The same phase of the motion, whose period is π, early in the first minute.
    young->Model.SimTime = static_cast<double>(std::fmod(static_cast<long double>(AYearOfRunning), std::numbers::pi_v<long double>));
    QCOMPARE_LT(young->Model.SimTime, 4.0);
    young->Model.AdvanceTrail(young->Model.ComputeOffsets());
    form_->Model.AdvanceTrail(form_->Model.ComputeOffsets());

    // One unit in the last place of the clock there: 2^-28, 3.7e-9.
    const double rounding = std::nextafter(AYearOfRunning, 2 * AYearOfRunning) - AYearOfRunning;
    for (int tick = 0; tick < 400; ++tick) {
        const double before = form_->Model.SimTime;
        form_->Timer1.Fire();
        young->Timer1.Fire();
        const double t = form_->Model.SimTime;
        QCOMPARE_LE(std::abs(t - before - 0.01), rounding);

        const Offsets offsets = form_->Model.ComputeOffsets();
        const long double clock = t;
        QCOMPARE_LT(Deviation(offsets.s0, Position(clock)), 1e-6);
        QCOMPARE_LT(Deviation(offsets.c0, Momentum(clock)), 1e-6);
        QCOMPARE_LT(Deviation(offsets.s1, Position(clock - 0.05L)), 1e-6);
        QCOMPARE_LT(Deviation(offsets.c1, Momentum(clock - 0.05L)), 1e-6);
        VerifyScene(*form_);
    }
    // The same picture, pixel for pixel: axes, captions, both dots and a whole turn of trail.
    const TPicture& old = form_->Pixels();
    QCOMPARE_GT(pixels::CountOf(old, pixels::Black, pixels::AreaOf(old)), 1000);
    QVERIFY(SamePixels(old, young->Pixels()));
}

// Resizes from 1 x 1 to 4000 x 3000, hiding, minimising, restoring, other windows activated,
// keys, clicks, pastes and drops on the window, between ticks. After every event the clock
// stands where the ticks since start put it and the scene is where the clock puts it.
void TestOscillatorEndurance::stormOfDesktopEvents()
{
    QRandomGenerator random(StormSeed());
    Show(*form_);
    QWidget& window = qt::Widget(*form_);
    storm_ = std::make_unique<WindowStorm>(window, random);
    Oscillator clock;
    form_->Timer1.Fire();
    clock.TickClock();
    for (event_ = 1; event_ <= 20000; ++event_) {
        switch (random.bounded(10)) {
        case 0:
        case 1:
            storm_->WindowEvent();
            break;
        case 2:
            storm_->KeyEvent(window);
            break;
        case 3:
            storm_->ClickEvent(window);
            break;
        case 4:
            storm_->PasteOrDropEvent(window);
            break;
        default:
            storm_->SetLastEvent(QStringLiteral("ticks"));
            for (int i = random.bounded(1, 8); i > 0; --i) {
                form_->Timer1.Fire();
                clock.TickClock();
            }
            VerifyScene(*form_);
            break;
        }
        QCOMPARE(form_->Model.SimTime, clock.SimTime);
        VerifyTrailAndPicture(*form_);
    }
}

QTEST_MAIN(TestOscillatorEndurance)
#include "test_oscillatorendurance.moc"
