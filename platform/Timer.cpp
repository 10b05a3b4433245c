// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Timer.h"

#include "platform/Form.h"

#include <QLoggingCategory>

// One line a timer event with QT_LOGGING_RULES="demos.timer.debug=true": how the rate a demo
// reaches is measured from outside. Off by default.
namespace {
Q_LOGGING_CATEGORY(lcTimer, "demos.timer", QtInfoMsg)
} // namespace

TTimer::TTimer(TForm& owner, int intervalMs, std::function<void()> onTimer)
    : owner_(owner)
    , onTimer_(std::move(onTimer))
{
    // A coarse timer may stretch 10 ms to 15; the animations' speed depends on the interval.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, &owner_, [this] { Fire(); });
    timer_.start();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void TTimer::Fire()
{
    qCDebug(lcTimer, "tick");
    owner_.RunActivation();
    owner_.Dispatch(onTimer_);
}
