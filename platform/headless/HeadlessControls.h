// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard controls of the contract (platform/core/NativeControls.h) in memory: each keeps
// what a toolkit's control would show and tell a screen reader, and takes what its user does
// from a test: a press on an arrow, a key, a typed or pasted text, a click. A read-only box
// refuses every change of its text by its user, as the system's read-only edit control does,
// and still selects and copies.
#pragma once

#include "platform/core/NativeControls.h"

#include <string>

namespace headless {

class THeadlessWindow;

enum class TControlKind { Label, Edit, CheckBox, SpinArrows };

// What every headless control keeps and shows of the contract.
class THeadlessControl {
public:
    THeadlessControl(THeadlessWindow& window, TControlKind kind);
    virtual ~THeadlessControl();
    THeadlessControl(const THeadlessControl&) = delete;
    THeadlessControl& operator=(const THeadlessControl&) = delete;

    TControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    const TRect& Bounds() const { return bounds_; }
    // What a screen reader is told: the name and description given, the control's role (as the
    // platforms' accessibility interfaces name them: "label", "edit", "check box", "spin
    // button") and its value (a box's text, "checked" or "not checked"; none for the others).
    const std::string& AccessibleName() const { return accessibleName_; }
    const std::string& AccessibleDescription() const { return accessibleDescription_; }
    std::string Role() const;
    virtual std::string Value() const { return {}; }
    bool HasFocus() const;
    // Whether the Tab key stops at it: every control the window was given a tab order with.
    bool TakesFocus() const;

    // A key pressed while it has the focus: "Up", "Down", "Space", or a character; true when the
    // control took it.
    virtual bool Key(const std::string& key);

protected:
    void Named(const std::string& name) { name_ = name; }
    void Bounded(const TRect& bounds) { bounds_ = bounds; }
    void Described(const std::string& name, const std::string& description);
    void Focus();

    THeadlessWindow& window_;

private:
    TControlKind kind_;
    std::string name_;
    TRect bounds_;
    std::string accessibleName_;
    std::string accessibleDescription_;
};

// The parts of the contract every control shares.
template <class Contract>
class THeadlessControlOf : public Contract, public THeadlessControl {
public:
    using THeadlessControl::THeadlessControl;

    void SetName(const std::string& name) override { Named(name); }
    void SetBounds(const TRect& bounds) override { Bounded(bounds); }
    void Describe(const std::string& name, const std::string& description) override { Described(name, description); }
    void SetFocus() override { Focus(); }
    bool Focused() const override { return HasFocus(); }
};

class THeadlessLabel final : public THeadlessControlOf<TNativeLabel> {
public:
    explicit THeadlessLabel(THeadlessWindow& window);
    void SetText(const std::string& text) override { text_ = text; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

class THeadlessEdit final : public THeadlessControlOf<TNativeEdit> {
public:
    THeadlessEdit(THeadlessWindow& window, TEditEvents& events);
    void SetText(const std::string& text) override;
    const std::string& Text() const { return text_; }
    std::string Value() const override { return text_; }
    bool Key(const std::string& key) override;

    // What the user does to the text; false when the box refused it (it always does).
    bool Type(const std::string& text);
    bool Paste();
    bool Drop(const std::string& text);
    // Selects the bytes [from, to) of the text; copies the selection to the clipboard.
    void Select(std::size_t from, std::size_t to);
    void SelectAll() { Select(0, text_.size()); }
    std::string Selected() const;
    void Copy() const;

private:
    TEditEvents& events_;
    std::string text_;
    std::size_t selectionStart_ = 0;
    std::size_t selectionEnd_ = 0;
};

class THeadlessCheckBox final : public THeadlessControlOf<TNativeCheckBox> {
public:
    THeadlessCheckBox(THeadlessWindow& window, TCheckBoxEvents& events);
    void SetText(const std::string& text) override { text_ = text; }
    void SetChecked(bool checked) override { checked_ = checked; }
    const std::string& Text() const { return text_; }
    bool Checked() const { return checked_; }
    std::string Value() const override { return checked_ ? "checked" : "not checked"; }
    bool Key(const std::string& key) override;

    // A click or a tap: the box toggles and tells its owner.
    void Click();

private:
    TCheckBoxEvents& events_;
    std::string text_;
    bool checked_ = false;
};

class THeadlessSpinArrows final : public THeadlessControlOf<TNativeSpinArrows> {
public:
    THeadlessSpinArrows(THeadlessWindow& window, TSpinEvents& events);
    void DescribeArrow(int direction, const std::string& name, const std::string& description) override;
    bool Key(const std::string& key) override;

    // What a screen reader is told of the upper (+1) or the lower (-1) arrow.
    const std::string& ArrowName(int direction) const { return direction > 0 ? upName_ : downName_; }
    const std::string& ArrowDescription(int direction) const
    {
        return direction > 0 ? upDescription_ : downDescription_;
    }
    // A pointer pressed on the upper (+1) or lower (-1) arrow, and let go.
    void Press(int direction);
    void Release();
    bool Held() const { return held_; }

private:
    TSpinEvents& events_;
    bool held_ = false;
    std::string upName_, upDescription_, downName_, downDescription_;
};

} // namespace headless
