// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A front end's timers, all on one clock driven by its wake-ups (a page's frames, a waitable
// timer set to the next tick that is due): when one comes, each timer runs the ticks that are
// due by then, so that a timer of 10 ms makes exactly 100 ticks a second of the clock's time
// whatever the wake-ups' rate, and wake-ups that are late or missed are made up in the next one.
// At most CatchUpMs worth of ticks run in one frame: what is due beyond that (a page or a machine
// frozen for seconds) is let go rather than run in a burst. While hidden the clock rests; shown
// again, every timer goes on from where it stood. No toolkit here, only times in milliseconds,
// so the clock is tested on its own.
//
// TFrameClockTimer is the contract's precise timer (platform/core/NativeTimer.h) on such a clock:
// the timer of every front end (the page, Windows, the Qt desktop, headless).
#pragma once

#include "platform/core/NativeTimer.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

class TFrameClock;

class TClockTimer {
public:
    TClockTimer(TFrameClock& clock, std::function<void()> fire);
    ~TClockTimer();
    TClockTimer(const TClockTimer&) = delete;
    TClockTimer& operator=(const TClockTimer&) = delete;

    // Fires `firstMs` from now, then every `intervalMs`. Started by a tick of the clock's, from
    // that tick's due time: a late tick that chains another timer does not push it later.
    void Start(double firstMs, double intervalMs);
    void Stop() { active_ = false; }
    bool Active() const { return active_; }

private:
    friend class TFrameClock;

    TFrameClock& clock_;
    std::function<void()> fire_;
    bool active_ = false;
    double intervalMs_ = 0;
    double nextAt_ = 0;
};

class TFrameClock {
public:
    static constexpr double CatchUpMs = 250;

    // `now` tells the page's time in milliseconds.
    explicit TFrameClock(std::function<double()> now);

    double Now() const { return now_(); }
    // A frame at `now`: every timer runs the ticks due by then.
    void Frame(double now);
    // The page was hidden, or shown again, at `now`.
    void Hide(double now);
    void Show(double now);
    bool Hidden() const { return hidden_; }
    // When the next tick of any timer is due: infinity when none runs or the clock rests.
    double NextDue() const;

    // Told when a timer starts, so that a front end that sleeps until the next tick is due
    // wakes up in time for it.
    std::function<void()> OnTimerStarted;
    // Told before every timer event, of every timer: what a front end counts or logs ticks by.
    std::function<void()> OnTimerEvent;

private:
    friend class TClockTimer;

    void RunDue(TClockTimer& timer, double now);
    // When a timer started now counts from: the due time of the tick running, or the time. On a
    // hidden page, when it was hidden, as Show moves every timer on by the whole time hidden:
    // its first tick comes its interval after the page is shown.
    double StartingPoint() const
    {
        if (hidden_)
            return hiddenAt_;
        return std::isnan(ticking_) ? Now() : ticking_;
    }

    std::function<double()> now_;
    double ticking_ = std::numeric_limits<double>::quiet_NaN(); // the due time of the tick running
    std::vector<TClockTimer*> timers_;
    bool hidden_ = false;
    double hiddenAt_ = 0;
};

class TFrameClockTimer final : public TNativeTimer {
public:
    TFrameClockTimer(TFrameClock& clock, std::function<void()> fire);

    void Start(int intervalMs) override;
    // A wake-up set for it finds nothing due, and is set again for what still runs.
    void Stop() override { timer_.Stop(); }
    bool Active() const override { return timer_.Active(); }

private:
    TFrameClock& clock_;
    TClockTimer timer_;
};
