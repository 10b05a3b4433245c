// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard controls of a form: windows of the front end's toolkit (platform/core/
// NativeControls.h), placed in the form's client area, that keep their state here so that a
// form reads it without asking the toolkit. Every control has a name it can be found by, a place,
// what a screen reader says of it, and, when it takes the keyboard focus, its place in the tab
// order.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/NativeControls.h"

#include <functional>
#include <memory>
#include <string>

class TForm;

class TWinControl {
public:
    TWinControl(TForm& owner, std::string name, const TRect& bounds, std::unique_ptr<TNativeControl> native);
    virtual ~TWinControl();
    TWinControl(const TWinControl&) = delete;
    TWinControl& operator=(const TWinControl&) = delete;

    const std::string& Name() const { return name_; }
    const TRect& BoundsRect() const { return bounds_; }

    // Where the control stands in the order the Tab key goes round the form's controls; -1
    // (as made) for a control the Tab key passes by.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);
    void SetFocus() { native_->SetFocus(); }
    bool Focused() const { return native_->Focused(); }
    // What a screen reader says of the control: its name, then its description.
    void Describe(const std::string& name, const std::string& description);

    // The front end's control.
    TNativeControl& Native() const { return *native_; }

protected:
    // Runs what a user's event on the control does as the form runs its handlers: an exception
    // goes to the application-wide handler, and what changed is shown.
    void Dispatch(const std::function<void()>& handler) const;

    // The front end's control as the kind the window made for this control.
    template <class Native>
    Native& NativeAs() const
    {
        return static_cast<Native&>(*native_);
    }

private:
    TForm& owner_;
    std::string name_;
    TRect bounds_;
    int tabOrder_ = -1;
    std::unique_ptr<TNativeControl> native_;
};

class TLabel final : public TWinControl {
public:
    TLabel(TForm& owner, std::string name, const TRect& bounds, const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

private:
    std::string caption_;
};

// A read-only edit box: the user may select and copy its text, only the program writes it.
class TEdit final : private TEditEvents, public TWinControl {
public:
    TEdit(TForm& owner, std::string name, const TRect& bounds, const std::string& text);

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);

    // Up (+1) and Down (-1) pressed in the box, for spin buttons attached to it.
    std::function<void(int direction)> OnArrowKey;

private:
    bool ArrowKey(int direction) override;

    std::string text_;
};

class TCheckBox final : private TCheckBoxEvents, public TWinControl {
public:
    TCheckBox(TForm& owner, std::string name, const TRect& bounds, const std::string& caption);

    bool Checked() const { return checked_; }
    // Ticks or clears the box; OnToggle is not told, as the program knows what it did.
    void SetChecked(bool checked);

    // The user ticked or cleared the box.
    std::function<void()> OnToggle;

private:
    void Toggled(bool checked) override;

    bool checked_ = false;
};
