// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The precise timer of the contract (platform/core/NativeTimer.h) on the session's clock, which
// only a test moves (platform/headless/Headless.h).

#include "platform/core/FrameClock.h"
#include "platform/core/NativeTimer.h"
#include "platform/headless/Headless.h"

#include <utility>

std::unique_ptr<TNativeTimer> CreateNativeTimer(std::function<void()> fire)
{
    headless::TSession& session = headless::TSession::Instance();
    return std::make_unique<TFrameClockTimer>(session.Clock(), [&session, fire = std::move(fire)] {
        session.CountTimerEvent();
        fire();
    });
}
