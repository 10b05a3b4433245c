// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard controls of the contract (platform/core/NativeControls.h) as the system's own
// child windows of the form's window: STATIC, a read-only EDIT, a BUTTON check box and the
// common controls' up-down arrows. Each is subclassed to answer screen readers with the form's
// Hungarian texts (platform/win32/Accessible.h) and to hand its user's events to the core, which
// runs them through the form's dispatch. The up-down control draws itself and is pressed as
// ever, but its steps and their repeat are the owner's (platform/core/UpDown.h): it is told of
// the press and of its end, with none of the system's acceleration. A control knows its window
// only as its host (platform/win32/Win32ControlHost.h), which holds back what a control sends
// while it is being made.
#pragma once

#include "platform/core/NativeControls.h"
#include "platform/win32/Accessible.h"
#include "platform/win32/Win32ControlHost.h"

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>

// What the window needs of each of its controls.
class TWin32Control {
public:
    TWin32Control(TWin32ControlHost& host, const wchar_t* windowClass, DWORD style, DWORD extendedStyle,
                  TAccessibleParts* parts = nullptr, const TAccessibleKind* kind = nullptr);
    virtual ~TWin32Control();
    TWin32Control(const TWin32Control&) = delete;
    TWin32Control& operator=(const TWin32Control&) = delete;

    HWND Handle() const { return handle_; }
    const std::string& Name() const { return name_; }
    // Places the control at its bounds times `ratio`, in `font`.
    void LayOut(double ratio, HFONT font);
    // A WM_COMMAND notification the control sent its window.
    virtual void Commanded(WORD) {}
    // A WM_NOTIFY notification the control sent its window: its answer, when it has one.
    virtual std::optional<LRESULT> Notified(const NMHDR&) { return std::nullopt; }

protected:
    // The control's own handling of a message: an answer, or none for the system's.
    virtual std::optional<LRESULT> Intercept(UINT, WPARAM, LPARAM) { return std::nullopt; }
    void Named(const std::string& name) { name_ = name; }
    void Bounded(const TRect& bounds);
    void Described(long part, const std::string& name, const std::string& description);
    void TakeFocus();
    // The system's own handling of a message.
    LRESULT System(UINT message, WPARAM wParam, LPARAM lParam) const;

    TWin32ControlHost& host_;
    TRect bounds_;

private:
    static LRESULT CALLBACK Subclass(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
    WNDPROC system_ = nullptr; // the class's procedure
    TAccessible* accessible_ = nullptr;
    std::string name_;
    double ratio_ = 1;
};

// The parts of the contract every control shares.
template <class Contract>
class TWin32ControlOf : public Contract, public TWin32Control {
public:
    using TWin32Control::TWin32Control;

    void SetName(const std::string& name) override { Named(name); }
    void SetBounds(const TRect& bounds) override { Bounded(bounds); }
    void Describe(const std::string& name, const std::string& description) override { Described(0, name, description); }
    void SetFocus() override { TakeFocus(); }
    bool Focused() const override { return GetFocus() == Handle(); }
};

class TWin32Label final : public TWin32ControlOf<TNativeLabel> {
public:
    explicit TWin32Label(TWin32ControlHost& host);
    void SetText(const std::string& text) override;
};

class TWin32Edit final : public TWin32ControlOf<TNativeEdit> {
public:
    TWin32Edit(TWin32ControlHost& host, TEditEvents& events);
    void SetText(const std::string& text) override;

protected:
    std::optional<LRESULT> Intercept(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    TEditEvents& events_;
};

class TWin32CheckBox final : private TAccessibleKind, public TWin32ControlOf<TNativeCheckBox> {
public:
    TWin32CheckBox(TWin32ControlHost& host, TCheckBoxEvents& events);
    void SetText(const std::string& text) override;
    void SetChecked(bool checked) override;
    void Commanded(WORD code) override;

private:
    long Role() const override { return ROLE_SYSTEM_CHECKBUTTON; }
    long StateAdded() const override;

    TCheckBoxEvents& events_;
};

class TWin32SpinArrows final : private TAccessibleParts, public TWin32ControlOf<TNativeSpinArrows> {
public:
    TWin32SpinArrows(TWin32ControlHost& host, TSpinEvents& events);
    void DescribeArrow(int direction, const std::string& name, const std::string& description) override;
    std::optional<LRESULT> Notified(const NMHDR& header) override;

    // +1 for the upper arrow, -1 for the lower one, 0 for neither: of a point of the control.
    int ArrowAt(POINT client) const;

protected:
    std::optional<LRESULT> Intercept(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int PartCount() const override { return 2; }
    RECT PartOnScreen(long part) const override;
    void PressPart(long part) override;

    void Pressed(int direction);
    void Released();
    void PaintFocus();

    TSpinEvents& events_;
    int pressed_ = 0; // the arrow held down
};
