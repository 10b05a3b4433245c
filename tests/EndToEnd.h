// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the real program named by the environment variable DEMO_PROGRAM on this test's display
// (a virtual one, with no window manager, so windows stand unframed at their design places)
// and takes pictures of the screen.
#pragma once

#include "platform/Bounds.h"

#include <QImage>
#include <QProcess>
#include <QRect>

// Where a window stands on a screen with no window manager: unframed, at its design place.
inline QRect ScreenArea(const TBounds& place)
{
    return QRect(place.Left, place.Top, place.Width, place.Height);
}

class DemoRun {
public:
    DemoRun();
    ~DemoRun();
    DemoRun(const DemoRun&) = delete;
    DemoRun& operator=(const DemoRun&) = delete;

    // False, with the reason in Error(), when the program could not be started.
    bool Started() const { return started_; }
    QString Error() const { return process_.errorString(); }
    bool Running() const { return process_.state() == QProcess::Running; }

    // Lets the program run for `ms` milliseconds, then takes a picture of `area` of the screen.
    QImage GrabAfter(int ms, const QRect& area);

private:
    QProcess process_;
    bool started_ = false;
};
