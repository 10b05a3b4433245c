// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a control of the Windows front end (platform/win32/Win32Controls.h) needs of the window
// it stands in, and no more: the parent its child window is made in, the font it is shown in at
// the window's ratio, and telling the window that it was made, goes, or takes the keyboard focus.
// The window (platform/win32/Win32Window.h) is the one host; the controls never see its class.
#pragma once

#include <windows.h>

class TWin32Control;

class TWin32ControlHost {
public:
    // The parent of the controls' child windows.
    virtual HWND Handle() const = 0;
    // The controls' font at the window's pixel ratio now.
    virtual HFONT ControlFont() const = 0;
    // A control was made: the window places it at its ratio and routes its notifications to it.
    virtual void Adopt(TWin32Control& control) = 0;
    // A control goes: nothing is routed to it any more, nor is it given the focus.
    virtual void Forget(TWin32Control& control) = 0;
    // The control `control` takes the keyboard focus, now if the window is active, else when
    // it is activated.
    virtual void Focus(HWND control) = 0;

protected:
    ~TWin32ControlHost() = default;
};
