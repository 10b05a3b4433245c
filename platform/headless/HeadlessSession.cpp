// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Form.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"

#include <algorithm>

namespace headless {

TSession& TSession::Instance()
{
    static TSession session;
    return session;
}

TSession::TSession()
    : clock_([this] { return now_; })
{
}

// Each due tick at its own time, the events between them delivered as a loop would: a tick
// sees the clock as it stands at that tick, never at the end of the step.
void TSession::Advance(double ms)
{
    const double end = now_ + ms;
    DeliverPending();
    for (double due = clock_.NextDue(); due <= end; due = clock_.NextDue()) {
        now_ = std::max(now_, due);
        clock_.Frame(now_);
        DeliverPending();
    }
    now_ = end;
}

void TSession::DeliverPending()
{
    // A window may go while another's events are delivered: each is looked up again.
    const std::vector<THeadlessWindow*> windows = windows_;
    for (THeadlessWindow* window : windows)
        if (std::find(windows_.begin(), windows_.end(), window) != windows_.end())
            window->DeliverPending();
}

void TSession::Add(THeadlessWindow* window)
{
    windows_.push_back(window);
}

void TSession::Remove(THeadlessWindow* window)
{
    std::erase(windows_, window);
}

THeadlessWindow& WindowOf(const TForm& form)
{
    return dynamic_cast<THeadlessWindow&>(form.Window());
}

} // namespace headless
