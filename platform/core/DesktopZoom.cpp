// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/DesktopZoom.h"

#include "platform/core/Zoom.h"

bool TDesktopZoom::Apply(TZoomCommand command)
{
    const double was = zoom_;
    switch (command) {
    case TZoomCommand::In:
    case TZoomCommand::Out:
    case TZoomCommand::Reset:
        if (fullScreen_)
            return false;
        zoom_ = command == TZoomCommand::Reset ? 1 : zoom::Step(zoom_, command == TZoomCommand::In ? +1 : -1);
        return zoom_ != was;
    case TZoomCommand::ToggleFullScreen:
        if (!fullScreen_) {
            fullScreen_ = true;
            before_ = zoom_;
            return true;
        }
        [[fallthrough]];
    case TZoomCommand::LeaveFullScreen:
        if (!fullScreen_)
            return false;
        fullScreen_ = false;
        zoom_ = before_;
        return true;
    }
    return false;
}

void TDesktopZoom::Fit(double fitting)
{
    if (fullScreen_)
        zoom_ = fitting;
}
