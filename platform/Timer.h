// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A form's timer: raises its event every interval on the window's thread.
#pragma once

#include <QTimer>

#include <functional>

class TForm;

class TTimer {
public:
    // Starts at once, as a timer enabled in the layout does.
    TTimer(TForm& owner, int intervalMs, std::function<void()> onTimer);

    int Interval() const { return timer_.interval(); }
    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool enabled);

    // One timer event: the form's activation if it has not run yet, then the handler.
    void Fire();

private:
    TForm& owner_;
    std::function<void()> onTimer_;
    QTimer timer_;
};
