// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Windows front end's windows, timers and event loop share in a process: the clock
// every timer runs on (platform/core/FrameClock.h) and the windows that are open. The clock is
// woken by a high-resolution waitable timer set to the next tick that is due, not by SetTimer,
// whose 15.6 ms steps would make a 10 ms timer tick 64 times a second; a wake-up that comes late
// is made up by the clock, so the rate holds. The session sets the wake-up itself whenever the
// clock's next due time may have moved (a timer started, ticks run): no caller sets it by hand.
// The headless front end's session (platform/headless/Headless.h) has the same shape.
#pragma once

#include "platform/core/FrameClock.h"

#include <windows.h>

#include <vector>

class TWin32Window;

class TWin32Session {
public:
    // The one session of the process.
    static TWin32Session& Instance();
    TWin32Session(const TWin32Session&) = delete;
    TWin32Session& operator=(const TWin32Session&) = delete;

    TFrameClock& Clock() { return clock_; }
    // Milliseconds on the performance counter since the session began.
    double Now() const;
    // Signalled when a tick is due: what the event loop waits on beside the messages.
    HANDLE WakeUp() const { return wakeUp_; }
    // Runs the ticks that are due now, if the wake-up says any are.
    void RunTicksIfDue();
    // Runs the ticks that are due now: from the wake-up, or from a window's plain timer while
    // Windows runs a loop of its own (moving, sizing, a menu).
    void RunDueTicks();

    // The open windows: each adds itself when made and removes itself as it goes.
    void Add(TWin32Window& window);
    void Remove(TWin32Window& window);
    // The open window whose handle is `handle`, or none.
    TWin32Window* WindowOf(HWND handle) const;

private:
    TWin32Session();
    ~TWin32Session();
    // Sets the wake-up for the clock's next due time, or cancels it when nothing is due.
    void DueChanged();

    HANDLE wakeUp_;
    LARGE_INTEGER origin_{};
    double msPerCount_ = 0;
    TFrameClock clock_;
    std::vector<TWin32Window*> windows_;
};
