// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/headless/HeadlessControls.h"

#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"

#include <algorithm>

namespace headless {

// Each control joins its window's list when made and leaves it when destroyed, so the window must
// outlive it. Focus and tab order are kept by the window, and the control only asks about them. A
// key arrives from the window at the focused control's Key, which turns the arrows and Space into
// calls on the events object and answers whether the key was taken.
THeadlessControl::THeadlessControl(THeadlessWindow& window, TControlKind kind)
    : window_(window)
    , kind_(kind)
{
    // Only the base part exists yet, so Adopt may keep the pointer but must not call virtual
    // functions through it.
    window_.Adopt(*this);
}

THeadlessControl::~THeadlessControl()
{
    window_.Forget(*this);
}

std::string THeadlessControl::Role() const
{
    switch (kind_) {
    case TControlKind::Label:
        return "label";
    case TControlKind::Edit:
        return "edit";
    case TControlKind::CheckBox:
        return "check box";
    case TControlKind::SpinArrows:
        return "spin button";
    }
    return {};
}

bool THeadlessControl::HasFocus() const
{
    return window_.FocusedControl() == this;
}

bool THeadlessControl::TakesFocus() const
{
    return window_.InTabOrder(*this);
}

bool THeadlessControl::Key(const std::string&)
{
    return false;
}

void THeadlessControl::Described(const std::string& name, const std::string& description)
{
    accessibleName_ = name;
    accessibleDescription_ = description;
}

void THeadlessControl::Focus()
{
    window_.Focus(*this);
}

THeadlessLabel::THeadlessLabel(THeadlessWindow& window)
    : THeadlessControlOf(window, TControlKind::Label)
{
}

THeadlessEdit::THeadlessEdit(THeadlessWindow& window, TEditEvents& events)
    : THeadlessControlOf(window, TControlKind::Edit)
    , events_(events)
{
}

void THeadlessEdit::SetText(const std::string& text)
{
    text_ = text;
    // The selection collapses to its old end, cut to the new length: an end of 5 with the new text
    // "12" leaves both at 2.
    selectionStart_ = selectionEnd_ = std::min(selectionEnd_, text_.size());
}

bool THeadlessEdit::Key(const std::string& key)
{
    if (key == "Up")
        return events_.ArrowKey(+1);
    if (key == "Down")
        return events_.ArrowKey(-1);
    // Any other key counts as typing, which is refused, so the caller gets false.
    return Type(key);
}

// Read-only: the user's text never reaches the box.
bool THeadlessEdit::Type(const std::string&)
{
    return false;
}

bool THeadlessEdit::Paste()
{
    return false;
}

bool THeadlessEdit::Drop(const std::string&)
{
    return false;
}

void THeadlessEdit::Select(std::size_t from, std::size_t to)
{
    // The start is clamped first because std::clamp needs its lower bound not above the upper one.
    // In a text of 4 bytes, Select(2, 9) gives [2, 4) and Select(3, 1) an empty selection at 3.
    selectionStart_ = std::min(from, text_.size());
    selectionEnd_ = std::clamp(to, selectionStart_, text_.size());
}

std::string THeadlessEdit::Selected() const
{
    return text_.substr(selectionStart_, selectionEnd_ - selectionStart_);
}

void THeadlessEdit::Copy() const
{
    // An empty selection leaves the clipboard as it was.
    if (selectionEnd_ > selectionStart_)
        TSession::Instance().Clipboard = Selected();
}

THeadlessCheckBox::THeadlessCheckBox(THeadlessWindow& window, TCheckBoxEvents& events)
    : THeadlessControlOf(window, TControlKind::CheckBox)
    , events_(events)
{
}

bool THeadlessCheckBox::Key(const std::string& key)
{
    if (key != "Space")
        return false;
    Click();
    return true;
}

void THeadlessCheckBox::Click()
{
    // Changed before the event, so a handler that reads Checked sees the new state; SetChecked
    // raises no event.
    checked_ = !checked_;
    events_.Toggled(checked_);
}

THeadlessSpinArrows::THeadlessSpinArrows(THeadlessWindow& window, TSpinEvents& events)
    : THeadlessControlOf(window, TControlKind::SpinArrows)
    , events_(events)
{
}

void THeadlessSpinArrows::DescribeArrow(int direction, const std::string& name, const std::string& description)
{
    (direction > 0 ? upName_ : downName_) = name;
    (direction > 0 ? upDescription_ : downDescription_) = description;
}

bool THeadlessSpinArrows::Key(const std::string& key)
{
    if (key != "Up" && key != "Down")
        return false;
    // A key makes a single step and leaves held_ alone, unlike Press.
    events_.Step(key == "Up" ? +1 : -1);
    return true;
}

void THeadlessSpinArrows::Press(int direction)
{
    held_ = true;
    events_.Pressed(direction);
}

void THeadlessSpinArrows::Release()
{
    // A release without a press raises no event.
    if (!held_)
        return;
    held_ = false;
    events_.Released();
}

} // namespace headless
