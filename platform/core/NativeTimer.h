// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Front-end contract, part 3 of 5: the timer. The animations' speed is their timers' rate, so a
// timer is precise: an interval of 10 ms is 100 events a second, not whatever a coarse system
// timer makes of it. Events come on the window's thread, one at a time.
#pragma once

#include <functional>
#include <memory>

class TNativeTimer {
public:
    virtual ~TNativeTimer() = default;
    // Calls fire() every interval from now on, until stopped.
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
};

// A stopped timer that calls fire() on each event.
std::unique_ptr<TNativeTimer> CreateNativeTimer(std::function<void()> fire);
