// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/FrameClock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// Fires timers by comparing their next due times with the time a frame brings. Timers enter
// themselves in the clock's list and leave it when destroyed, so the clock must outlive them.
// Frame passes listed timers to RunDue, which moves their due times on; NextDue reads the
// earliest.
TClockTimer::TClockTimer(TFrameClock& clock, std::function<void()> fire)
    : clock_(clock)
    , fire_(std::move(fire))
{
    clock_.timers_.push_back(this);
}

TClockTimer::~TClockTimer()
{
    std::erase(clock_.timers_, this);
}

void TClockTimer::Start(double firstMs, double intervalMs)
{
    active_ = true;
    intervalMs_ = intervalMs;
    nextAt_ = clock_.StartingPoint() + firstMs;
}

TFrameClock::TFrameClock(std::function<double()> now)
    : now_(std::move(now))
{
}

void TFrameClock::Frame(double now)
{
    if (hidden_)
        return;
    // A tick may start or stop timers, or make new ones: each is looked up again before it runs.
    const std::vector<TClockTimer*> timers = timers_;
    for (TClockTimer* timer : timers)
        if (std::find(timers_.begin(), timers_.end(), timer) != timers_.end())
            RunDue(*timer, now);
}

void TFrameClock::RunDue(TClockTimer& timer, double now)
{
    if (!timer.active_ || timer.intervalMs_ <= 0)
        return;
    // At 10 ms this allows 25 ticks; at 400 ms the quotient is 0, raised to 1 so that slow timers
    // still run.
    const int most = std::max(1, static_cast<int>(std::floor(CatchUpMs / timer.intervalMs_)));
    for (int ran = 0; timer.active_ && timer.nextAt_ <= now && ran < most; ++ran) {
        ticking_ = timer.nextAt_;
        // Moved on before firing, so that a Start inside the handler is not overwritten.
        timer.nextAt_ += timer.intervalMs_;
        if (OnTimerEvent)
            OnTimerEvent();
        timer.fire_();
        ticking_ = std::numeric_limits<double>::quiet_NaN();
    }
    // A 10 ms timer due at 100, in a frame at 1000, runs the ticks of 100 to 340 and is next due
    // at 1010.
    if (timer.active_ && timer.nextAt_ <= now)
        timer.nextAt_ = now + timer.intervalMs_;
}

double TFrameClock::NextDue() const
{
    double due = std::numeric_limits<double>::infinity();
    if (hidden_)
        return due;
    for (const TClockTimer* timer : timers_)
        if (timer->active_ && timer->intervalMs_ > 0)
            due = std::min(due, timer->nextAt_);
    return due;
}

void TFrameClock::Hide(double now)
{
    if (hidden_)
        return;
    hidden_ = true;
    hiddenAt_ = now;
}

void TFrameClock::Show(double now)
{
    if (!hidden_)
        return;
    hidden_ = false;
    // Due at 120, hidden at 100 and shown at 600, a timer is next due at 620, its 20 ms still to
    // go.
    for (TClockTimer* timer : timers_)
        timer->nextAt_ += now - hiddenAt_;
}

TFrameClockTimer::TFrameClockTimer(TFrameClock& clock, std::function<void()> fire)
    : clock_(clock)
    , timer_(clock, std::move(fire))
{
}

void TFrameClockTimer::Start(int intervalMs)
{
    timer_.Start(intervalMs, intervalMs);
    // Told after the start, so that NextDue already counts this timer.
    if (clock_.OnTimerStarted)
        clock_.OnTimerStarted();
}
