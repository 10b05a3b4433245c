// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard controls of the contract (platform/core/NativeControls.h) as HTML elements over
// the canvas: a span, a read-only text input, a check box in its label, and the arrows of spin
// buttons as a focusable group of two buttons that any pointer presses, whose presses and their
// ends are told to the owner.
#pragma once

#include "platform/core/NativeControls.h"
#include "platform/web/WebFrontEnd.h"

// The parts of the contract every control shares.
template <class Contract>
class TWebControlOf : public Contract, public TWebControl {
public:
    explicit TWebControlOf(TWebControlKind kind)
        : TWebControl(kind)
    {
    }

    void SetName(const std::string& name) override;
    void SetBounds(const TRect& bounds) override;
    void Describe(const std::string& name, const std::string& description) override;
    void SetFocus() override;
    bool Focused() const override;
};

class TWebLabel final : public TWebControlOf<TNativeLabel> {
public:
    TWebLabel();
    void SetText(const std::string& text) override;
};

class TWebEdit final : public TWebControlOf<TNativeEdit> {
public:
    explicit TWebEdit(TEditEvents& events);
    void SetText(const std::string& text) override;
    bool ArrowKey(int direction) override;

private:
    TEditEvents& events_;
};

class TWebCheckBox final : public TWebControlOf<TNativeCheckBox> {
public:
    explicit TWebCheckBox(TCheckBoxEvents& events);
    void SetText(const std::string& text) override;
    void SetChecked(bool checked) override;
    void Toggled(bool checked) override;

private:
    TCheckBoxEvents& events_;
};

class TWebSpinArrows final : public TWebControlOf<TNativeSpinArrows> {
public:
    explicit TWebSpinArrows(TSpinEvents& events);
    void DescribeArrow(int direction, const std::string& name, const std::string& description) override;
    void Pressed(int direction) override;
    void Released() override;
    void Stepped(int direction) override;

private:
    TSpinEvents& events_;
};
