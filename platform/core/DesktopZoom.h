// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The zoom of a desktop window as its user changes it (platform/core/Zoom.h), the same on every
// desktop: Ctrl++ (or Ctrl+=) and Ctrl+- step it through zoom::Steps, Ctrl+0 takes it back to
// 1; F11 shows the window full screen, where the form fits the screen, and F11 again or Escape
// leaves it with the zoom of before. While full screen the zoom keys do nothing: the form
// already fills what there is. Escape is taken only while full screen, and F11 only on its own
// or with Shift: with Ctrl or Alt held it is someone else's shortcut.
//
// A desktop front end names the key its user pressed (platform/core/Keys.h) and carries out
// what changed: it resizes the window to the new zoom, or shows it full screen or as before.
#pragma once

#include "platform/core/Keys.h"

#include <optional>

enum class TZoomCommand { In, Out, Reset, ToggleFullScreen, LeaveFullScreen };

// What the window's keys do, the zoom's and the form's (platform/core/Keys.h), in Hungarian, for
// a command line's help: a heading and a line for each key.
extern const char WindowKeysHelp[];

class TDesktopZoom {
public:
    explicit TDesktopZoom(double start = 1)
        : zoom_(start)
    {
    }

    double Zoom() const { return zoom_; }
    bool FullScreen() const { return fullScreen_; }

    // What a key asks of the zoom now, if anything; a key that asks nothing is the window's
    // controls' or the system's.
    std::optional<TZoomCommand> CommandFor(TKey key, TKeyModifiers modifiers) const;
    // Carries out a command; true when the zoom or full screen changed.
    bool Apply(TZoomCommand command);
    // The zoom the window starts at, or is set to: not while full screen.
    void Set(double zoom);
    // While full screen: the zoom that fits the form to the screen, whenever the screen's size
    // changes. Elsewhere it is ignored.
    void Fit(double fitting);

private:
    double zoom_;
    double before_ = 1; // the zoom before full screen
    bool fullScreen_ = false;
};
