// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/win32/EventLoop.h"

#include "platform/win32/TimingLog.h"
#include "platform/win32/Win32Window.h"

#include <cmath>

namespace {

// Windows 10 1803 and later; older systems refuse it and get a timer of the plain resolution.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
constexpr DWORD CREATE_WAITABLE_TIMER_HIGH_RESOLUTION = 0x2;
#endif

HANDLE MakeWakeUpTimer()
{
    if (HANDLE precise = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                                TIMER_ALL_ACCESS))
        return precise;
    return CreateWaitableTimerW(nullptr, FALSE, nullptr);
}

} // namespace

TEventLoop& TEventLoop::Instance()
{
    static TEventLoop loop;
    return loop;
}

TEventLoop::TEventLoop()
    : wakeUp_(MakeWakeUpTimer())
    , clock_([this] { return Now(); })
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&origin_);
    msPerCount_ = 1000.0 / static_cast<double>(frequency.QuadPart);
    clock_.OnTimerStarted = [this] { TimersChanged(); };
    clock_.OnTimerEvent = [] { LogTiming("tick"); };
}

TEventLoop::~TEventLoop()
{
    CloseHandle(wakeUp_);
}

double TEventLoop::Now() const
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart - origin_.QuadPart) * msPerCount_;
}

void TEventLoop::TimersChanged()
{
    const double due = clock_.NextDue();
    if (std::isinf(due)) {
        CancelWaitableTimer(wakeUp_);
        return;
    }
    // Relative times are negative, in units of 100 ns; at least one, so that it is relative.
    const double wait = std::max(due - Now(), 0.0);
    LARGE_INTEGER dueTime;
    dueTime.QuadPart = -std::max<LONGLONG>(1, static_cast<LONGLONG>(std::ceil(wait * 10000)));
    SetWaitableTimer(wakeUp_, &dueTime, 0, nullptr, nullptr, FALSE);
}

void TEventLoop::RunDueTicks()
{
    clock_.Frame(Now());
    TimersChanged();
}

bool TEventLoop::Preprocessed(MSG& message)
{
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    TWin32Window* window = TWin32Window::Find(root);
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
        // A long run of input does not hold the ticks back.
        if (WaitForSingleObject(wakeUp_, 0) == WAIT_OBJECT_0)
            RunDueTicks();
    }
    return true;
}

int TEventLoop::Run()
{
    TimersChanged();
    int status = 0;
    for (;;) {
        const DWORD woken = MsgWaitForMultipleObjectsEx(1, &wakeUp_, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken == WAIT_OBJECT_0)
            RunDueTicks();
        if (!DispatchWaiting(status))
            return status;
    }
}

void TEventLoop::RunPending()
{
    if (WaitForSingleObject(wakeUp_, 0) == WAIT_OBJECT_0)
        RunDueTicks();
    int status = 0;
    if (!DispatchWaiting(status))
        PostQuitMessage(status);
}
