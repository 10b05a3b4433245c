// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The zoom of a desktop window as its user changes it (platform/core/Zoom.h): Ctrl++ (or Ctrl+=)
// and Ctrl+- step it through zoom::Steps, Ctrl+0 takes it back to 1; F11 shows the window full
// screen, where the form fits the screen, and F11 again or Escape leaves it with the zoom of
// before. While full screen the zoom keys do nothing: the form already fills what there is.
// A desktop front end maps its keys to these commands and carries out what changed: it resizes
// the window to the new zoom, or shows it full screen or as before.
#pragma once

enum class TZoomCommand { In, Out, Reset, ToggleFullScreen, LeaveFullScreen };

class TDesktopZoom {
public:
    explicit TDesktopZoom(double start = 1)
        : zoom_(start)
    {
    }

    double Zoom() const { return zoom_; }
    bool FullScreen() const { return fullScreen_; }

    // Carries out a command; true when the zoom or full screen changed.
    bool Apply(TZoomCommand command);
    // While full screen: the zoom that fits the form to the screen, whenever the screen's size
    // changes. Elsewhere it is ignored.
    void Fit(double fitting);

private:
    double zoom_;
    double before_ = 1; // the zoom before full screen
    bool fullScreen_ = false;
};
