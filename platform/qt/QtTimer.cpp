// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The precise timer of the contract (platform/core/NativeTimer.h) as a QTimer.

#include "platform/core/NativeTimer.h"

#include <QLoggingCategory>
#include <QTimer>

#include <utility>

namespace {

// One line a timer event with QT_LOGGING_RULES="demos.timer.debug=true": how the rate a demo
// reaches is measured from outside. Off by default.
Q_LOGGING_CATEGORY(lcTimer, "demos.timer", QtInfoMsg)

class TQtTimer final : public TNativeTimer {
public:
    explicit TQtTimer(std::function<void()> fire)
        : fire_(std::move(fire))
    {
        // A coarse timer may stretch 10 ms to 15; the animations' speed depends on the interval.
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            qCDebug(lcTimer, "tick");
            fire_();
        });
    }

    void Start(int intervalMs) override { timer_.start(intervalMs); }
    void Stop() override { timer_.stop(); }
    bool Active() const override { return timer_.isActive(); }

private:
    std::function<void()> fire_;
    QTimer timer_;
};

} // namespace

std::unique_ptr<TNativeTimer> CreateNativeTimer(std::function<void()> fire)
{
    return std::make_unique<TQtTimer>(std::move(fire));
}
