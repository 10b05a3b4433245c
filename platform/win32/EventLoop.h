// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows front end's one thread of events: the message loop, and the clock every timer runs
// on (platform/core/FrameClock.h). The clock is woken by a high-resolution waitable timer set to
// the next tick that is due, not by SetTimer, whose 15.6 ms steps would make a 10 ms timer tick
// 64 times a second; a wake-up that comes late is made up by the clock, so the rate holds. While
// Windows runs a loop of its own (the user moving or sizing a window, a menu), the window drives
// the clock with a plain timer instead (RunDueTicks), and the ticks go on. Keys pass the
// windows' own shortcuts and the dialog keys (Tab, arrows between controls) on their way.
#pragma once

#include "platform/core/FrameClock.h"

#include <windows.h>

class TEventLoop {
public:
    static TEventLoop& Instance();
    TEventLoop(const TEventLoop&) = delete;
    TEventLoop& operator=(const TEventLoop&) = delete;

    TFrameClock& Clock() { return clock_; }
    // Milliseconds on the performance counter since the loop began.
    double Now() const;
    // A timer started: the wake-up is set again for the next tick due.
    void TimersChanged();
    // Runs the ticks that are due now, then sets the wake-up for the next.
    void RunDueTicks();
    // Runs the events until WM_QUIT; returns its exit status.
    int Run();
    // Runs the events that are waiting now, and the ticks due, without waiting for more.
    void RunPending();

private:
    TEventLoop();
    ~TEventLoop();
    // True when the message was a shortcut or a dialog key and has been handled.
    static bool Preprocessed(MSG& message);
    // Handles the waiting messages; false once WM_QUIT came, with its status.
    bool DispatchWaiting(int& status);

    HANDLE wakeUp_;
    LARGE_INTEGER origin_{};
    double msPerCount_ = 0;
    TFrameClock clock_;
};
