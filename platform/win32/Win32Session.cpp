// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/win32/Win32Session.h"

#include "platform/win32/TimingLog.h"
#include "platform/win32/Win32Window.h"

#include <algorithm>
#include <cmath>

namespace {

// Windows 10 1803 and later; older systems refuse it and get a timer of the plain resolution.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
constexpr DWORD CREATE_WAITABLE_TIMER_HIGH_RESOLUTION = 0x2;
#endif

// Runs the clock's timers off one waitable timer, set for the earliest due time, and keeps the
// list of open windows. Starting a timer calls DueChanged, which sets the wake-up; when it has
// fired, RunTicksIfDue lets the clock run what is due and sets it again. Times are milliseconds
// since the session was made.
HANDLE MakeWakeUpTimer()
{
    if (HANDLE precise = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                                TIMER_ALL_ACCESS))
        return precise;
    return CreateWaitableTimerW(nullptr, FALSE, nullptr);
}

} // namespace

TWin32Session& TWin32Session::Instance()
{
    static TWin32Session session;
    return session;
}

TWin32Session::TWin32Session()
    : wakeUp_(MakeWakeUpTimer())
    , clock_([this] { return Now(); })
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    // Now() depends on origin_ and msPerCount_, so it gives no meaningful time before both are
    // set.
    QueryPerformanceCounter(&origin_);
    msPerCount_ = 1000.0 / static_cast<double>(frequency.QuadPart);
    clock_.OnTimerStarted = [this] { DueChanged(); };
    clock_.OnTimerEvent = [] { LogTiming("tick"); };
}

TWin32Session::~TWin32Session()
{
    CloseHandle(wakeUp_);
}

double TWin32Session::Now() const
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart - origin_.QuadPart) * msPerCount_;
}

void TWin32Session::DueChanged()
{
    const double due = clock_.NextDue();
    // An infinite due time means no timer is waiting.
    if (std::isinf(due)) {
        CancelWaitableTimer(wakeUp_);
        return;
    }
    // Relative times are negative, in units of 100 ns; at least one, so that it is relative.
    const double wait = std::max(due - Now(), 0.0);
    LARGE_INTEGER dueTime;
    // Rounded up so as not to wake before the due time: a wait of 2.5 ms becomes -25000, an
    // overdue one -1.
    dueTime.QuadPart = -std::max<LONGLONG>(1, static_cast<LONGLONG>(std::ceil(wait * 10000)));
    SetWaitableTimer(wakeUp_, &dueTime, 0, nullptr, nullptr, FALSE);
}

void TWin32Session::RunTicksIfDue()
{
    // A zero timeout only polls. The timer resets itself when a wait succeeds, so one expiry runs
    // the ticks once.
    if (WaitForSingleObject(wakeUp_, 0) == WAIT_OBJECT_0)
        RunDueTicks();
}

void TWin32Session::RunDueTicks()
{
    clock_.Frame(Now());
    // The timer has no period, so it must be set again after every run.
    DueChanged();
}

void TWin32Session::Add(TWin32Window& window)
{
    // The list does not own its windows: one must be removed before it is destroyed, as WindowOf
    // calls into each.
    windows_.push_back(&window);
}

void TWin32Session::Remove(TWin32Window& window)
{
    std::erase(windows_, &window);
}

TWin32Window* TWin32Session::WindowOf(HWND handle) const
{
    const auto found = std::find_if(windows_.begin(), windows_.end(),
                                    [handle](const TWin32Window* window) { return window->Handle() == handle; });
    return found == windows_.end() ? nullptr : *found;
}
