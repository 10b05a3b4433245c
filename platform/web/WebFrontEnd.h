// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser front end's page: the one form's window, the controls by the ids the page knows
// them by, and the frame clock that drives the timers. The page's events come here (the web_*
// functions platform/web/WebApplication.cpp exports) and go on to the window and controls.
#pragma once

#include "platform/core/FrameClock.h"
#include "platform/core/Geometry.h"
#include "platform/core/Keys.h"

#include <string>
#include <vector>

class TWebWindow;

// The page's address fragment, with its "#"; none when it is longer than any setup writes.
std::string AddressFragment();

// The kinds of control the page makes, numbered as platform/web/WebPage.h numbers them.
enum class TWebControlKind { Label, Edit, CheckBox, SpinArrows };

// What a control of the page takes from it.
class TWebControl {
public:
    explicit TWebControl(TWebControlKind kind);
    virtual ~TWebControl();
    TWebControl(const TWebControl&) = delete;
    TWebControl& operator=(const TWebControl&) = delete;

    int Id() const { return id_; }
    TWebControlKind Kind() const { return kind_; }
    // Its place in the form, logical pixels.
    const TRect& Bounds() const { return bounds_; }

    // Up (+1) or Down (-1) in an edit box; true when taken.
    virtual bool ArrowKey(int direction);
    virtual void Toggled(bool checked);
    // An arrow of spin buttons pressed, the press ended, or stepped by a key.
    virtual void Pressed(int direction);
    virtual void Released();
    virtual void Stepped(int direction);

protected:
    void Place(const TRect& bounds);

private:
    TWebControlKind kind_;
    int id_;
    TRect bounds_;
};

class TWebPage {
public:
    static TWebPage& Instance();

    TFrameClock& Clock() { return clock_; }

    void Add(TWebWindow* window);
    void Remove(TWebWindow* window);
    void Add(TWebControl* control);
    void Remove(TWebControl* control);
    // The control of that id, or none.
    TWebControl* Control(int id) const;

    // A frame: the ticks that are due, then what changed shown. True when another frame is
    // wanted (a timer runs); else the loop rests until web_wake().
    bool Frame(double now);
    void VisibilityChanged(bool visible, double now);
    void Resized();
    void Activated();
    // A key no control took; true when the form took it.
    bool KeyPressed(TKey key, TKeyModifiers modifiers);
    void PictureClicked();
    // A control took a new place: what depends on the places of all of them is worked out again.
    void ControlPlaced();

private:
    TWebPage();

    TFrameClock clock_;
    std::vector<TWebWindow*> windows_;
    std::vector<TWebControl*> controls_; // by id; none where a control was removed
};
