// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Controls.h"

#include "platform/core/Form.h"

#include <utility>

// Keeps the state of each control beside the front end's own control, so that a setter writes both
// and a getter need not ask the toolkit for text or ticks. Construction names and places the
// native control before the form is told of it, and destruction takes it off the form again. User
// events arrive through ArrowKey and Toggled and reach their handlers by way of the form's
// Dispatch.
TWinControl::TWinControl(TForm& owner, std::string name, const TRect& bounds, std::unique_ptr<TNativeControl> native)
    : owner_(owner)
    , name_(std::move(name))
    , bounds_(bounds)
    , native_(std::move(native))
{
    native_->SetName(name_);
    native_->SetBounds(bounds_);
    owner_.AddControl(this);
}

TWinControl::~TWinControl()
{
    // The native control still exists here, as members are destroyed only after this body.
    owner_.RemoveControl(this);
}

void TWinControl::SetTabOrder(int order)
{
    tabOrder_ = order;
    owner_.ArrangeTabOrder();
}

void TWinControl::Dispatch(const std::function<void()>& handler) const
{
    owner_.Dispatch(handler);
}

void TWinControl::Describe(const std::string& name, const std::string& description)
{
    native_->Describe(name, description);
}

TLabel::TLabel(TForm& owner, std::string name, const TRect& bounds, const std::string& caption)
    : TWinControl(owner, std::move(name), bounds, owner.Window().CreateLabel())
{
    SetCaption(caption);
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    NativeAs<TNativeLabel>().SetText(caption_);
}

// TEditEvents is the first base, so it is already constructed when the window receives *this;
// text_ and OnArrowKey are not yet.
TEdit::TEdit(TForm& owner, std::string name, const TRect& bounds, const std::string& text)
    : TWinControl(owner, std::move(name), bounds, owner.Window().CreateEdit(*this))
{
    SetText(text);
}

void TEdit::SetText(const std::string& text)
{
    text_ = text;
    NativeAs<TNativeEdit>().SetText(text_);
}

bool TEdit::ArrowKey(int direction)
{
    if (!OnArrowKey)
        return false;
    Dispatch([this, direction] { OnArrowKey(direction); });
    return true;
}

TCheckBox::TCheckBox(TForm& owner, std::string name, const TRect& bounds, const std::string& caption)
    : TWinControl(owner, std::move(name), bounds, owner.Window().CreateCheckBox(*this))
{
    NativeAs<TNativeCheckBox>().SetText(caption);
}

void TCheckBox::SetChecked(bool checked)
{
    checked_ = checked;
    NativeAs<TNativeCheckBox>().SetChecked(checked);
}

void TCheckBox::Toggled(bool checked)
{
    Dispatch([this, checked] {
        // Set before OnToggle, so that the handler reads the new state from Checked().
        checked_ = checked;
        if (OnToggle)
            OnToggle();
    });
}
