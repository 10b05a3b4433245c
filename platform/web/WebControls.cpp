// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/WebControls.h"

#include "platform/web/WebPage.h"

// Carries calls between the program and the page's elements. What the program sets goes out
// through the web_* functions under the control's Id(); what the user does comes in by that id
// from platform/web/WebApplication.cpp and goes on to the events_ object given at construction.
// That object is held by reference, so it must outlive the control.
template <class Contract>
void TWebControlOf<Contract>::SetName(const std::string& name)
{
    web_control_name(Id(), name.c_str());
}

template <class Contract>
void TWebControlOf<Contract>::SetBounds(const TRect& bounds)
{
    // Place also keeps the rectangle for Bounds(), from which the window works out the touch
    // areas, and tells the page that a control moved.
    Place(bounds);
}

template <class Contract>
void TWebControlOf<Contract>::Describe(const std::string& name, const std::string& description)
{
    web_control_describe(Id(), name.c_str(), description.c_str());
}

template <class Contract>
void TWebControlOf<Contract>::SetFocus()
{
    web_control_focus(Id());
}

template <class Contract>
bool TWebControlOf<Contract>::Focused() const
{
    return web_control_focused(Id()) != 0;
}

TWebLabel::TWebLabel()
    : TWebControlOf(TWebControlKind::Label)
{
}

void TWebLabel::SetText(const std::string& text)
{
    web_control_text(Id(), text.c_str());
}

TWebEdit::TWebEdit(TEditEvents& events)
    : TWebControlOf(TWebControlKind::Edit)
    , events_(events)
{
}

void TWebEdit::SetText(const std::string& text)
{
    web_control_text(Id(), text.c_str());
}

// The owner decides whether the key is taken; its answer goes back to the page through
// web_edit_arrow as 1 or 0.
bool TWebEdit::ArrowKey(int direction)
{
    return events_.ArrowKey(direction);
}

TWebCheckBox::TWebCheckBox(TCheckBoxEvents& events)
    : TWebControlOf(TWebControlKind::CheckBox)
    , events_(events)
{
}

void TWebCheckBox::SetText(const std::string& text)
{
    web_control_text(Id(), text.c_str());
}

void TWebCheckBox::SetChecked(bool checked)
{
    web_control_checked(Id(), checked);
}

void TWebCheckBox::Toggled(bool checked)
{
    events_.Toggled(checked);
}

TWebSpinArrows::TWebSpinArrows(TSpinEvents& events)
    : TWebControlOf(TWebControlKind::SpinArrows)
    , events_(events)
{
}

void TWebSpinArrows::DescribeArrow(int direction, const std::string& name, const std::string& description)
{
    web_arrow_describe(Id(), direction, name.c_str(), description.c_str());
}

void TWebSpinArrows::Pressed(int direction)
{
    events_.Pressed(direction);
}

void TWebSpinArrows::Released()
{
    events_.Released();
}

void TWebSpinArrows::Stepped(int direction)
{
    events_.Step(direction);
}
