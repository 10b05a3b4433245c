// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A form's timer: raises its event every interval on the window's thread, through the front
// end's precise timer (platform/core/NativeTimer.h).
#pragma once

#include "platform/core/NativeTimer.h"

#include <functional>
#include <memory>

class TForm;

class TTimer {
public:
    // Starts at once, as a timer enabled in the layout does.
    TTimer(TForm& owner, int intervalMs, std::function<void()> onTimer);
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    int Interval() const { return intervalMs_; }
    bool Enabled() const { return native_->Active(); }
    void SetEnabled(bool enabled);

    // One timer event: the form's activation if it has not run yet, then the handler.
    void Fire();

private:
    TForm& owner_;
    int intervalMs_;
    std::function<void()> onTimer_;
    std::unique_ptr<TNativeTimer> native_;
};
