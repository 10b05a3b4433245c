// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/win32/EventLoop.h"

#include "platform/win32/Win32Session.h"
#include "platform/win32/Win32Window.h"

// Waits for window messages or the clock's wake-up, then empties the message queue, giving ticks a
// chance after each message. A message is offered first to its top-level window's shortcuts, then
// to the dialog keys, and is dispatched only if neither took it. WM_QUIT stops the draining at
// once and carries the exit status out.
bool TEventLoop::Preprocessed(MSG& message) const
{
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    TWin32Window* window = session_.WindowOf(root);
    if (!window)
        return false;
    if (window->Shortcut(message))
        return true;
    return IsDialogMessageW(root, &message) != FALSE;
}

bool TEventLoop::DispatchWaiting(int& status)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            status = static_cast<int>(message.wParam);
            return false;
        }
        if (!Preprocessed(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        session_.RunTicksIfDue();
    }
    return true;
}

int TEventLoop::Run()
{
    int status = 0;
    for (;;) {
        const HANDLE wakeUp = session_.WakeUp();
        const DWORD woken = MsgWaitForMultipleObjectsEx(1, &wakeUp, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken == WAIT_OBJECT_0)
            session_.RunDueTicks();
        if (!DispatchWaiting(status))
            return status;
    }
}

void TEventLoop::RunPending()
{
    session_.RunTicksIfDue();
    int status = 0;
    // The quit message was already taken off the queue, so it is posted again for the loop that
    // called in here to end with the same status.
    if (!DispatchWaiting(status))
        PostQuitMessage(status);
}
