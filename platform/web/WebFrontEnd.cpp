// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/WebFrontEnd.h"

#include "platform/web/WebPage.h"
#include "platform/web/WebWindow.h"

#include <algorithm>
#include <limits>

// Keeps the page's windows and controls and hands the browser's events on to them. Both enter
// themselves in the one TWebPage when made and leave it when destroyed; it holds bare pointers and
// owns neither. A frame runs the due timers, then lets the windows present.
std::string AddressFragment()
{
    char fragment[1024];
    const int length = web_address_fragment(fragment, sizeof fragment);
    // The length is the whole fragment's even where the text was cut: 1023 bytes fit with their 0,
    // 1024 do not, and give an empty string rather than half a setup.
    if (length < 0 || length >= int(sizeof fragment))
        return {};
    return std::string(fragment, std::size_t(length));
}

TWebControl::TWebControl(TWebControlKind kind)
    : kind_(kind)
    , id_(web_create_control(static_cast<int>(kind)))
{
    // Add reads only Id(), which is set by now; the derived control is not yet built.
    TWebPage::Instance().Add(this);
}

TWebControl::~TWebControl()
{
    TWebPage::Instance().Remove(this);
    web_remove_control(id_);
}

void TWebControl::Place(const TRect& bounds)
{
    bounds_ = bounds;
    web_control_bounds(id_, bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    TWebPage::Instance().ControlPlaced();
}

bool TWebControl::ArrowKey(int)
{
    return false;
}

void TWebControl::Toggled(bool)
{
}

void TWebControl::Pressed(int)
{
}

void TWebControl::Released()
{
}

void TWebControl::Stepped(int)
{
}

TWebPage& TWebPage::Instance()
{
    static TWebPage page;
    return page;
}

TWebPage::TWebPage()
    : clock_([] { return web_now(); })
{
    clock_.OnTimerStarted = [] { web_wake(); };
    // A page may start hidden, so the clock is told at once rather than at the first change.
    if (!web_visible())
        clock_.Hide(web_now());
}

void TWebPage::Add(TWebWindow* window)
{
    windows_.push_back(window);
}

void TWebPage::Remove(TWebWindow* window)
{
    std::erase(windows_, window);
}

void TWebPage::Add(TWebControl* control)
{
    const auto id = static_cast<std::size_t>(control->Id());
    // Ids index the table: id 5 in an empty one makes six entries, the first five null.
    if (controls_.size() <= id)
        controls_.resize(id + 1, nullptr);
    controls_[id] = control;
}

void TWebPage::Remove(TWebControl* control)
{
    const auto id = static_cast<std::size_t>(control->Id());
    if (id < controls_.size() && controls_[id] == control)
        controls_[id] = nullptr;
}

TWebControl* TWebPage::Control(int id) const
{
    return id >= 0 && static_cast<std::size_t>(id) < controls_.size() ? controls_[std::size_t(id)] : nullptr;
}

bool TWebPage::Frame(double now)
{
    clock_.Frame(now);
    for (TWebWindow* window : windows_)
        window->Present();
    // With no timer due NextDue() is infinite, and the loop may rest.
    return clock_.NextDue() < std::numeric_limits<double>::infinity();
}

void TWebPage::VisibilityChanged(bool visible, double now)
{
    if (visible) {
        clock_.Show(now);
        web_wake();
    } else {
        clock_.Hide(now);
    }
}

void TWebPage::Resized()
{
    for (TWebWindow* window : windows_)
        window->Resized();
}

void TWebPage::ControlPlaced()
{
    // Touch areas are arranged in Present, which needs a frame even while no timer runs.
    web_wake();
    for (TWebWindow* window : windows_)
        window->ControlPlaced();
}

void TWebPage::Activated()
{
    for (TWebWindow* window : windows_)
        window->Activated();
}

bool TWebPage::KeyPressed(TKey key, TKeyModifiers modifiers)
{
    bool taken = false;
    // The window is asked before `taken` is looked at, so that a key one window took still reaches
    // the others.
    for (TWebWindow* window : windows_)
        taken = window->KeyPressed(key, modifiers) || taken;
    return taken;
}

void TWebPage::PictureClicked()
{
    for (TWebWindow* window : windows_)
        window->PictureClicked();
}
