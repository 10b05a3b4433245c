// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The front ends' frame clock on its own, with frames at times a test chooses: exactly one tick an
// interval of page time whatever the frames' rate, late frames made up, no more than a quarter
// of a second's ticks in one frame, and a hidden page resting and going on where it stood.
#include "platform/core/FrameClock.h"

#include <QTest>

#include <cmath>
#include <vector>

class TestFrameClock : public QObject {
    Q_OBJECT

private slots:
    void ticksFollowPageTimeWhateverTheFrameRate_data();
    void ticksFollowPageTimeWhateverTheFrameRate();
    void aLateFrameMakesUpItsTicks();
    void aLongStallRunsAQuarterOfASecondAtMost();
    void hiddenPageRestsAndGoesOnWhereItStood();
    void timerStartedWhileHiddenStartsWhenShown();
    void firstTickAndRepeatsOfATimerHeldDown();
    void aTimerStartedByALateTickKeepsToItsDueTime();
    void stoppedTimerTicksNoMore();
    void nextDueIsTheEarliestTickOfARunningTimer();
};

namespace {

// A clock whose time the test sets, and frames at regular steps up to a time.
struct FakePage {
    double now = 0;
    TFrameClock clock{[this] { return now; }};

    // Frames every frameMs from now, the last one at `end` exactly.
    void FramesUntil(double end, double frameMs)
    {
        const double start = now;
        const int frames = static_cast<int>(std::ceil((end - start) / frameMs - 1e-9));
        for (int frame = 1; frame <= frames; ++frame) {
            now = frame == frames ? end : start + frame * frameMs;
            clock.Frame(now);
        }
    }
};

} // namespace

void TestFrameClock::ticksFollowPageTimeWhateverTheFrameRate_data()
{
    QTest::addColumn<double>("interval");
    QTest::addColumn<double>("frameMs");

    QTest::newRow("10 ms timer, 60 Hz display") << 10.0 << 1000.0 / 60;
    QTest::newRow("10 ms timer, 144 Hz display") << 10.0 << 1000.0 / 144;
    QTest::newRow("10 ms timer, 30 Hz display") << 10.0 << 1000.0 / 30;
    QTest::newRow("50 ms timer, 60 Hz display") << 50.0 << 1000.0 / 60;
    QTest::newRow("50 ms timer, 75 Hz display") << 50.0 << 1000.0 / 75;
}

void TestFrameClock::ticksFollowPageTimeWhateverTheFrameRate()
{
    QFETCH(double, interval);
    QFETCH(double, frameMs);

    FakePage page;
    int ticks = 0;
    TClockTimer timer(page.clock, [&ticks] { ++ticks; });
    timer.Start(interval, interval);
    for (int second = 1; second <= 10; ++second) {
        page.FramesUntil(second * 1000.0, frameMs);
        // Each tick runs in the first frame at or after its time.
        QCOMPARE(ticks, static_cast<int>(second * 1000 / interval));
    }
}

void TestFrameClock::aLateFrameMakesUpItsTicks()
{
    FakePage page;
    int ticks = 0;
    TClockTimer timer(page.clock, [&ticks] { ++ticks; });
    timer.Start(10, 10);
    page.now = 95; // frames dropped for most of a tenth of a second
    page.clock.Frame(page.now);
    QCOMPARE(ticks, 9);
    page.now = 100;
    page.clock.Frame(page.now);
    QCOMPARE(ticks, 10);
}

void TestFrameClock::aLongStallRunsAQuarterOfASecondAtMost()
{
    FakePage page;
    int ticks = 0;
    TClockTimer timer(page.clock, [&ticks] { ++ticks; });
    timer.Start(10, 10);
    page.now = 5000;
    page.clock.Frame(page.now);
    QCOMPARE(ticks, 25);
    // The rest is let go: the timer goes on from now, not from where it fell behind.
    page.now = 5010;
    page.clock.Frame(page.now);
    QCOMPARE(ticks, 26);
}

void TestFrameClock::hiddenPageRestsAndGoesOnWhereItStood()
{
    FakePage page;
    std::vector<double> at;
    TClockTimer timer(page.clock, [&] { at.push_back(page.now); });
    timer.Start(50, 50);
    page.FramesUntil(120, 10);
    QCOMPARE(at.size(), std::size_t{2});
    page.clock.Hide(page.now);
    page.now = 60000;
    page.clock.Frame(page.now);
    QCOMPARE(at.size(), std::size_t{2});
    page.clock.Show(page.now);
    // 20 ms of the tick's 50 had passed when the page was hidden: 30 more to go.
    page.FramesUntil(60000 + 30, 10);
    QCOMPARE(at.size(), std::size_t{3});
    QCOMPARE(at.back(), 60030.0);
    page.FramesUntil(60000 + 80, 10);
    QCOMPARE(at.size(), std::size_t{4});
}

// As a form resumed by a key on a hidden page: its first tick an interval after the page is shown.
void TestFrameClock::timerStartedWhileHiddenStartsWhenShown()
{
    FakePage page;
    std::vector<double> at;
    TClockTimer timer(page.clock, [&] { at.push_back(page.now); });
    page.clock.Hide(page.now);
    page.now = 1000;
    timer.Start(50, 50);
    // cppcheck-suppress redundantAssignment ; the clock reads page.now through its function
    page.now = 3000;
    page.clock.Show(page.now);
    page.FramesUntil(3100, 10);
    QCOMPARE(at, (std::vector<double>{3050, 3100}));
}

// As spin buttons repeat: the first tick after a delay, then at the interval.
void TestFrameClock::firstTickAndRepeatsOfATimerHeldDown()
{
    FakePage page;
    std::vector<double> at;
    TClockTimer timer(page.clock, [&] { at.push_back(page.now); });
    timer.Start(400, 100);
    page.FramesUntil(650, 10);
    QCOMPARE(at, (std::vector<double>{400, 500, 600}));
}

// As spin buttons go from the delay to the interval, restarting their timer in its first
// tick: that tick comes 60 ms late, and the repeats keep to the press's time all the same.
void TestFrameClock::aTimerStartedByALateTickKeepsToItsDueTime()
{
    FakePage page;
    std::vector<double> at;
    bool repeating = false;
    TClockTimer timer(page.clock, [&] {
        at.push_back(page.now);
        if (!repeating) {
            repeating = true;
            timer.Start(100, 100);
        }
    });
    timer.Start(400, 400);
    page.now = 460;
    page.clock.Frame(page.now);
    page.FramesUntil(750, 10);
    QCOMPARE(at, (std::vector<double>{460, 500, 600, 700}));
}

void TestFrameClock::stoppedTimerTicksNoMore()
{
    FakePage page;
    int ticks = 0;
    TClockTimer timer(page.clock, [&] {
        if (++ticks == 3)
            timer.Stop();
    });
    timer.Start(10, 10);
    page.now = 200;
    page.clock.Frame(page.now);
    QCOMPARE(ticks, 3);
    QVERIFY(!timer.Active());
}

// What a front end that sleeps until the next tick sets its wake-up to.
void TestFrameClock::nextDueIsTheEarliestTickOfARunningTimer()
{
    FakePage page;
    TClockTimer slow(page.clock, [] {});
    TClockTimer fast(page.clock, [] {});
    QVERIFY(std::isinf(page.clock.NextDue()));
    slow.Start(50, 50);
    fast.Start(10, 10);
    QCOMPARE(page.clock.NextDue(), 10.0);
    page.FramesUntil(25, 25);
    QCOMPARE(page.clock.NextDue(), 30.0);
    fast.Stop();
    QCOMPARE(page.clock.NextDue(), 50.0);
    page.clock.Hide(page.now);
    QVERIFY(std::isinf(page.clock.NextDue()));
    page.clock.Show(page.now + 100);
    QCOMPARE(page.clock.NextDue(), 150.0);
}

QTEST_MAIN(TestFrameClock)
#include "test_frameclock.moc"
