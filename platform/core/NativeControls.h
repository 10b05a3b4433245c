// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Front-end contract, part 2 of 5: the standard controls, made of the toolkit's own so that
// they look, take the keyboard and speak to screen readers as the system's do. The window makes
// them (platform/core/NativeWindow.h); the core's controls (platform/core/Controls.h) hold them
// and keep their state. Texts are UTF-8; places are logical pixels of the client area.
#pragma once

#include "platform/core/Geometry.h"

#include <string>

class TNativeControl {
public:
    virtual ~TNativeControl() = default;
    // The name the control is found by (a control's object name, an element's id).
    virtual void SetName(const std::string& name) = 0;
    virtual void SetBounds(const TRect& bounds) = 0;
    // What a screen reader says of the control: its name, then its description.
    virtual void Describe(const std::string& name, const std::string& description) = 0;
    virtual void SetFocus() = 0;
    virtual bool Focused() const = 0;
};

// A caption.
class TNativeLabel : public TNativeControl {
public:
    virtual void SetText(const std::string& text) = 0;
};

// An edit box whose user may select and copy its text but not change it; the Up and Down keys
// in it are told to its owner.
class TEditEvents {
public:
    // +1 for Up, -1 for Down; true when the key was taken.
    virtual bool ArrowKey(int direction) = 0;

protected:
    ~TEditEvents() = default;
};

class TNativeEdit : public TNativeControl {
public:
    virtual void SetText(const std::string& text) = 0;
};

class TCheckBoxEvents {
public:
    // The user ticked or cleared the box: once a click, a tap or a Space.
    virtual void Toggled(bool checked) = 0;

protected:
    ~TCheckBoxEvents() = default;
};

class TNativeCheckBox : public TNativeControl {
public:
    virtual void SetText(const std::string& text) = 0;
    // Shows the box ticked or not. The program set it and knows: Toggled is never told of it.
    virtual void SetChecked(bool checked) = 0;
};

// The two arrows of spin buttons in the control's bounds: the upper one its top half, rounded
// up, the lower one the rest. As the system's own spin control does, a press on an arrow steps
// at once, before it is let go, and while it is held the owner repeats the step
// (platform/core/UpDown.h) until the press ends in any way: let go over the arrow or elsewhere,
// or taken away by the system. With the focus on the arrows, the Up and Down keys step once a
// press, as an arrow does.
class TSpinEvents {
public:
    // +1 for the upper arrow, -1 for the lower one.
    virtual void Pressed(int direction) = 0;
    virtual void Released() = 0;
    // Up (+1) or Down (-1) with the focus on the arrows.
    virtual void Step(int direction) = 0;

protected:
    ~TSpinEvents() = default;
};

class TNativeSpinArrows : public TNativeControl {
public:
    virtual void DescribeArrow(int direction, const std::string& name, const std::string& description) = 0;
};
