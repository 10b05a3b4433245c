// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The precise timer of the contract (platform/core/NativeTimer.h) on one clock of the core's
// (platform/core/FrameClock.h), woken by a single-shot QTimer set to the next tick that is due:
// a tick that comes late is made up at once, as on every other front end, where a repeating
// QTimer drops every tick it is more than an interval late for (a held arrow would lose steps).

#include "platform/core/FrameClock.h"
#include "platform/core/NativeTimer.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// One line a timer event with QT_LOGGING_RULES="demos.timer.debug=true": how the rate a demo
// reaches is measured from outside. Off by default.
Q_LOGGING_CATEGORY(lcTimer, "demos.timer", QtInfoMsg)

class TQtClock {
public:
    // Made at the first timer and never destroyed: its QTimer must not outlive Qt's event
    // dispatcher at the program's exit.
    static TFrameClock& Instance()
    {
        static auto* clock = new TQtClock;
        return clock->clock_;
    }

private:
    TQtClock()
        : clock_([this] { return static_cast<double>(since_.nsecsElapsed()) / 1e6; })
    {
        since_.start();
        wakeUp_.setSingleShot(true);
        // A coarse timer may stretch 10 ms to 15; the animations' speed depends on the interval.
        wakeUp_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&wakeUp_, &QTimer::timeout, &wakeUp_, [this] {
            clock_.Frame(clock_.Now());
            WakeUpInTime();
        });
        clock_.OnTimerStarted = [this] { WakeUpInTime(); };
        clock_.OnTimerEvent = [] { qCDebug(lcTimer, "tick"); };
    }

    void WakeUpInTime()
    {
        const double due = clock_.NextDue();
        if (std::isinf(due)) {
            wakeUp_.stop();
            return;
        }
        wakeUp_.start(static_cast<int>(std::ceil(std::max(due - clock_.Now(), 0.0))));
    }

    QElapsedTimer since_;
    TFrameClock clock_;
    QTimer wakeUp_;
};

} // namespace

std::unique_ptr<TNativeTimer> CreateNativeTimer(std::function<void()> fire)
{
    return std::make_unique<TFrameClockTimer>(TQtClock::Instance(), std::move(fire));
}
