// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The precise timer of the contract (platform/core/NativeTimer.h) on the event loop's clock, which
// sets its wake-up again when a timer starts and logs each tick (platform/win32/EventLoop.h).

#include "platform/core/FrameClock.h"
#include "platform/core/NativeTimer.h"
#include "platform/win32/EventLoop.h"

#include <utility>

std::unique_ptr<TNativeTimer> CreateNativeTimer(std::function<void()> fire)
{
    TEventLoop& loop = TEventLoop::Instance();
    return std::make_unique<TFrameClockTimer>(loop.Clock(), std::move(fire));
}
