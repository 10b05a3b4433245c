// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Timer.h"

#include "platform/core/Form.h"

#include <utility>

TTimer::TTimer(TForm& owner, int intervalMs, std::function<void()> onTimer)
    : owner_(owner)
    , intervalMs_(intervalMs)
    , onTimer_(std::move(onTimer))
    , native_(CreateNativeTimer([this] { Fire(); }))
{
    // Registered before the native timer starts, so the form knows this timer by its first tick.
    owner_.AddTimer(this);
    native_->Start(intervalMs_);
}

TTimer::~TTimer()
{
    // Runs while native_ still exists, since members are destroyed only after this body.
    owner_.RemoveTimer(this);
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled)
        native_->Start(intervalMs_);
    else
        native_->Stop();
}

void TTimer::Fire()
{
    owner_.RunActivation();
    owner_.Dispatch(onTimer_);
}
