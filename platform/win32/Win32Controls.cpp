// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/win32/Win32Controls.h"

#include "platform/core/Raster.h"
#include "platform/win32/Guarded.h"
#include "platform/win32/Utf16.h"

#include <windowsx.h>

#include <string_view>

namespace {

// The common controls' library, loaded at the first control of theirs: under Wine it takes some
// 50 ms to load, which a window with none of them (the oscillator's) need not wait for. Through
// the manifest, the library loaded is version 6.
void LoadCommonControls()
{
    static const bool loaded = [] {
        const HMODULE library = LoadLibraryW(L"comctl32.dll");
        using Initialize = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
        const auto initialize = reinterpret_cast<Initialize>(
            reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_UPDOWN_CLASS};
        return initialize && initialize(&classes);
    }();
    (void)loaded;
}

const wchar_t* Registered(const wchar_t* windowClass)
{
    if (std::wstring_view(windowClass) == UPDOWN_CLASSW)
        LoadCommonControls();
    return windowClass;
}

// +1 for Up, -1 for Down, 0 for any other key.
int ArrowDirection(WPARAM key)
{
    return key == VK_UP ? +1 : key == VK_DOWN ? -1 : 0;
}

// The part a screen reader knows an arrow by: 1 the upper, 2 the lower.
long PartOfArrow(int direction)
{
    return direction > 0 ? 1 : 2;
}

} // namespace

TWin32Control::TWin32Control(TWin32ControlHost& host, const wchar_t* windowClass, DWORD style, DWORD extendedStyle,
                             TAccessibleParts* parts, const TAccessibleKind* kind)
    : host_(host)
{
    handle_ = CreateWindowExW(extendedStyle, Registered(windowClass), L"", style | WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                              host_.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    accessible_ = new TAccessible(handle_, parts, kind);
    // Subclassed with the window's own procedure, not comctl32's SetWindowSubclass: a label, a
    // box or a check box then needs nothing of the common controls.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    system_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass)));
    host_.Adopt(*this);
}

TWin32Control::~TWin32Control()
{
    host_.Forget(*this);
    if (handle_) {
        SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(system_));
        DestroyWindow(handle_);
    }
    accessible_->Disconnect();
}

void TWin32Control::LayOut(double ratio, HFONT font)
{
    ratio_ = ratio;
    const TDeviceRect place = raster::ToDevice(bounds_, ratio);
    SetWindowPos(handle_, nullptr, place.Left, place.Top, place.Width(), place.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void TWin32Control::Bounded(const TRect& bounds)
{
    bounds_ = bounds;
    LayOut(ratio_, host_.ControlFont());
}

void TWin32Control::Described(long part, const std::string& name, const std::string& description)
{
    accessible_->Describe(part, name, description);
}

LRESULT TWin32Control::System(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return CallWindowProcW(system_, handle_, message, wParam, lParam);
}

LRESULT CALLBACK TWin32Control::Subclass(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& control = *reinterpret_cast<TWin32Control*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    return Guarded([&]() -> LRESULT {
        if (message == WM_GETOBJECT) {
            if (const LRESULT answer = control.accessible_->Answer(wParam, lParam))
                return answer;
        } else if (message == WM_NCDESTROY) {
            const WNDPROC system = control.system_;
            control.handle_ = nullptr;
            return CallWindowProcW(system, handle, message, wParam, lParam);
        } else if (const auto answer = control.Intercept(message, wParam, lParam)) {
            return *answer;
        }
        return control.System(message, wParam, lParam);
    });
}

void TWin32Control::TakeFocus()
{
    host_.Focus(handle_);
}

TWin32Label::TWin32Label(TWin32ControlHost& host)
    : TWin32ControlOf(host, L"STATIC", SS_LEFT | SS_NOPREFIX, 0)
{
}

void TWin32Label::SetText(const std::string& text)
{
    SetWindowTextW(Handle(), Utf16(text).c_str());
}

// Read-only: the system's edit box lets its user select and copy, and takes no typing, pasting or
// cutting; it is no drop target of OLE's nor takes dropped files (no WS_EX_ACCEPTFILES).
TWin32Edit::TWin32Edit(TWin32ControlHost& host, TEditEvents& events)
    : TWin32ControlOf(host, L"EDIT", ES_LEFT | ES_AUTOHSCROLL | ES_READONLY | WS_TABSTOP, WS_EX_CLIENTEDGE)
    , events_(events)
{
}

void TWin32Edit::SetText(const std::string& text)
{
    SetWindowTextW(Handle(), Utf16(text).c_str());
}

std::optional<LRESULT> TWin32Edit::Intercept(UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_KEYDOWN) {
        const int direction = ArrowDirection(wParam);
        if (direction != 0 && events_.ArrowKey(direction))
            return 0;
    }
    return std::nullopt;
}

TWin32CheckBox::TWin32CheckBox(TWin32ControlHost& host, TCheckBoxEvents& events)
    : TWin32ControlOf(host, L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, nullptr, this)
    , events_(events)
{
}

long TWin32CheckBox::StateAdded() const
{
    return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED ? STATE_SYSTEM_CHECKED : 0;
}

void TWin32CheckBox::SetText(const std::string& text)
{
    SetWindowTextW(Handle(), Utf16(text).c_str());
}

void TWin32CheckBox::SetChecked(bool checked)
{
    SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TWin32CheckBox::Commanded(WORD code)
{
    if (code == BN_CLICKED)
        events_.Toggled(SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED);
}

TWin32SpinArrows::TWin32SpinArrows(TWin32ControlHost& host, TSpinEvents& events)
    : TWin32ControlOf(host, UPDOWN_CLASSW, WS_TABSTOP, 0, this)
    , events_(events)
{
}

void TWin32SpinArrows::DescribeArrow(int direction, const std::string& name, const std::string& description)
{
    Described(PartOfArrow(direction), name, description);
}

// The system's own steps are refused: its position is never ours, nor its buddy's text.
std::optional<LRESULT> TWin32SpinArrows::Notified(const NMHDR& header)
{
    if (header.code == UDN_DELTAPOS)
        return TRUE;
    return std::nullopt;
}

int TWin32SpinArrows::ArrowAt(POINT client) const
{
    RECT area;
    GetClientRect(Handle(), &area);
    if (!PtInRect(&area, client))
        return 0;
    return client.y < (area.bottom + 1) / 2 ? +1 : -1;
}

RECT TWin32SpinArrows::PartOnScreen(long part) const
{
    RECT area;
    GetClientRect(Handle(), &area);
    const LONG middle = (area.bottom + 1) / 2;
    RECT place = part == 1 ? RECT{0, 0, area.right, middle} : RECT{0, middle, area.right, area.bottom};
    MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

void TWin32SpinArrows::PressPart(long part)
{
    events_.Step(part == 1 ? +1 : -1);
}

std::optional<LRESULT> TWin32SpinArrows::Intercept(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The system's control shows the arrow pressed and takes the mouse; the step is ours.
        const LRESULT shown = System(message, wParam, lParam);
        Pressed(ArrowAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
        return shown;
    }
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        Released();
        return std::nullopt;
    case WM_TIMER:
        // The system's repeat and acceleration timers: the repeat is ours.
        return 0;
    case WM_KEYDOWN:
        if (const int direction = ArrowDirection(wParam)) {
            events_.Step(direction);
            return 0;
        }
        return std::nullopt;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(Handle(), nullptr, TRUE);
        return std::nullopt;
    case WM_PAINT: {
        const LRESULT painted = System(message, wParam, lParam);
        PaintFocus();
        return painted;
    }
    default:
        return std::nullopt;
    }
}

void TWin32SpinArrows::Pressed(int direction)
{
    pressed_ = direction;
    if (pressed_)
        events_.Pressed(pressed_);
}

void TWin32SpinArrows::Released()
{
    if (!pressed_)
        return;
    pressed_ = 0;
    events_.Released();
}

// The system's up-down control draws no focus frame; a keyboard user needs one to find it.
void TWin32SpinArrows::PaintFocus()
{
    if (GetFocus() != Handle())
        return;
    RECT area;
    GetClientRect(Handle(), &area);
    InflateRect(&area, -1, -1);
    if (HDC device = GetDC(Handle())) {
        DrawFocusRect(device, &area);
        ReleaseDC(Handle(), device);
    }
}
