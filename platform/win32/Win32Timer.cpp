// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The precise timer of the contract (platform/core/NativeTimer.h) on the session's clock, which
// wakes up for each timer started and logs each tick (platform/win32/Win32Session.h).

#include "platform/core/FrameClock.h"
#include "platform/core/NativeTimer.h"
#include "platform/win32/Win32Session.h"

#include <utility>

std::unique_ptr<TNativeTimer> CreateNativeTimer(std::function<void()> fire)
{
    return std::make_unique<TFrameClockTimer>(TWin32Session::Instance().Clock(), std::move(fire));
}
