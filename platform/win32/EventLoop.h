// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows front end's one thread of events: the message loop over a session's windows and
// clock (platform/win32/Win32Session.h). It waits on the messages and on the clock's wake-up at
// once, and runs the ticks that are due between messages too, so that a long run of input does
// not hold them back. Keys pass the windows' own shortcuts and the dialog keys (Tab, arrows
// between controls) on their way.
#pragma once

#include <windows.h>

class TWin32Session;

class TEventLoop {
public:
    explicit TEventLoop(TWin32Session& session)
        : session_(session)
    {
    }

    // Runs the events until WM_QUIT; returns its exit status.
    int Run();
    // Runs the events that are waiting now, and the ticks due, without waiting for more.
    void RunPending();

private:
    // True when the message was a shortcut or a dialog key and has been handled.
    bool Preprocessed(MSG& message) const;
    // Handles the waiting messages; false once WM_QUIT came, with its status.
    bool DispatchWaiting(int& status);

    TWin32Session& session_;
};
