// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The precise timer of the contract (platform/core/NativeTimer.h) on the event loop's clock.

#include "platform/core/NativeTimer.h"
#include "platform/win32/EventLoop.h"
#include "platform/win32/TimingLog.h"

#include <utility>

namespace {

class TWin32Timer final : public TNativeTimer {
public:
    explicit TWin32Timer(std::function<void()> fire)
        : timer_(TEventLoop::Instance().Clock(), [fire = std::move(fire)] {
            LogTiming("tick");
            fire();
        })
    {
    }

    void Start(int intervalMs) override
    {
        timer_.Start(intervalMs, intervalMs);
        TEventLoop::Instance().TimersChanged();
    }
    // The wake-up set for it finds nothing due, and is set again for what still runs.
    void Stop() override { timer_.Stop(); }
    bool Active() const override { return timer_.Active(); }

private:
    TClockTimer timer_;
};

} // namespace

std::unique_ptr<TNativeTimer> CreateNativeTimer(std::function<void()> fire)
{
    return std::make_unique<TWin32Timer>(std::move(fire));
}
