// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the real program named by the environment variable DEMO_PROGRAM on this test's display
// (a virtual one, with no window manager, so windows stand unframed at their design places)
// and takes pictures of the screen.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Picture.h"

#include <QImage>
#include <QProcess>
#include <QRect>

// Where a window stands on a screen with no window manager: unframed, at its design place.
inline QRect ScreenArea(const TRect& place)
{
    return QRect(place.Left, place.Top, place.Width(), place.Height());
}

// The screen's pictures read by the scans of tests/Pixels.h, which find these by the image's
// type. The pictures are grabbed as opaque RGB32, whose pixels are the scans' colours as they are.
inline TPixel PixelAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y);
}

inline QRect AreaOf(const QImage& image)
{
    return image.rect();
}

class DemoRun {
public:
    // What the program writes goes to the test's own output, or with ForwardedOutputChannel
    // its error output is kept for ErrorOutput(). `arguments` are its command line.
    explicit DemoRun(QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels,
                     const QStringList& arguments = {});
    ~DemoRun();
    DemoRun(const DemoRun&) = delete;
    DemoRun& operator=(const DemoRun&) = delete;

    // False, with the reason in Error(), when the program could not be started.
    bool Started() const { return started_; }
    QString Error() const { return process_.errorString(); }
    bool Running() const { return process_.state() == QProcess::Running; }
    qint64 ProcessId() const { return process_.processId(); }
    // The lines the program wrote on its error output, less the environment's notes that any
    // Qt program on a bare test machine writes (no runtime directory set).
    QStringList ErrorOutput();

    // Waits up to `ms` milliseconds for the program to end and says how it did: "exit status N",
    // "crashed" (a signal ended it) or "still running".
    QString Ending(int ms);

    // Lets the program run for `ms` milliseconds, then takes a picture of `area` of the screen.
    QImage GrabAfter(int ms, const QRect& area);

private:
    QProcess process_;
    bool started_ = false;
};
