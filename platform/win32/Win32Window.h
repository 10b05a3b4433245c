// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A form's window in the Windows front end (platform/core/NativeWindow.h): a top-level window,
// sizeable, with system menu, minimise and maximise buttons, that shows the form's picture (a
// top-down 32-bit DIB of the very memory the form draws in) in the rectangles that changed, and
// holds the system's own controls (platform/win32/Win32Controls.h). It is aware of each
// monitor's DPI: the pixel ratio is the DPI over 96 times the zoom, the controls stand at their
// bounds times that ratio in a font of that size, and a move to a screen of another DPI lays it
// all out again. Its keys go to the desktops' shared zoom (platform/core/DesktopZoom.h), which
// says what each asks; the window carries it out. It hosts its controls through what they need
// of it (platform/win32/Win32ControlHost.h), and belongs to the process's session
// (platform/win32/Win32Session.h). Nothing it makes calls back to the form until it is made.
#pragma once

#include "platform/core/DesktopZoom.h"
#include "platform/core/NativeWindow.h"
#include "platform/win32/Accessible.h"
#include "platform/win32/Win32ControlHost.h"

#include <windows.h>

#include <vector>

class TWin32Session;

class TWin32Window final : public TNativeWindow, public TWin32ControlHost {
public:
    TWin32Window(TWin32Session& session, TWindowEvents& events);
    ~TWin32Window() override;
    TWin32Window(const TWin32Window&) = delete;
    TWin32Window& operator=(const TWin32Window&) = delete;

    void SetCaption(const std::string& caption) override;
    void Describe(const std::string& name, const std::string& description) override;
    void SetFont(const TFont& font) override;
    void Place(const TRect& outer) override;
    TSize ClientSize() const override { return logicalClient_; }
    TSize OuterSize() const override;
    double PixelRatio() const override { return Scale() * zoom_.Zoom(); }
    void SetZoom(double zoom) override;
    void Show() override;
    void ShowChanged(std::span<const TRect> changed) override;
    void SetTabOrder(std::span<TNativeControl* const> controls) override;
    // A desktop has no address: a saved picture says the setup.
    void ShowSetup(const std::string&) override {}
    void SavePicture(const TPicture& picture, const std::string& name, const std::string& setup) override;
    void CopyPicture(const TPicture& picture, const std::string& setup) override;

    std::unique_ptr<TNativeLabel> CreateLabel() override;
    std::unique_ptr<TNativeEdit> CreateEdit(TEditEvents& events) override;
    std::unique_ptr<TNativeCheckBox> CreateCheckBox(TCheckBoxEvents& events) override;
    std::unique_ptr<TNativeSpinArrows> CreateSpinArrows(TSpinEvents& events) override;

    HWND Handle() const override { return handle_; }
    // Closing the window ends the message loop: the main window's.
    void QuitOnClose() { quitOnClose_ = true; }
    // A key for the window's shortcuts (the zoom keys, F11, Escape, the form's keys); true when
    // it was one.
    bool Shortcut(const MSG& message);
    // Carries out a zoom command; true when the zoom or full screen changed.
    bool Carry(TZoomCommand command);
    double Zoom() const { return zoom_.Zoom(); }
    bool FullScreen() const { return zoom_.FullScreen(); }
    UINT Dpi() const { return dpi_; }

    HFONT ControlFont() const override { return controlFont_; }
    void Adopt(TWin32Control& control) override;
    void Forget(TWin32Control& control) override;
    void Focus(HWND control) override;

private:
    // Held while the window or a control is being made, so that nothing it sends reaches the
    // form.
    class THoldBack;

    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
    bool Holding() const { return holdBack_ > 0 || !handle_; }

    // The screen's device pixels to a logical pixel, without the zoom.
    double Scale() const { return dpi_ / 96.0; }
    // The frame and caption round the client area at a DPI, in that DPI's pixels.
    SIZE FrameAt(UINT dpi) const;
    // The frame's logical size as it stands, kept for when the window is minimised.
    void MeasureFrame();
    // Sizes the window to hold `logical` at the current ratio, its outer top left at `topLeft`,
    // kept on its screen.
    void SizeToLogical(TSize logical, POINT topLeft);
    void ClientResized(SIZE device);
    void DpiChanged(UINT dpi, const RECT& suggested);
    void EnterFullScreen();
    void LeaveFullScreen();
    // The controls placed, and their font made, for the ratio now.
    void LayOut();
    void Paint();
    void Activated(bool active);
    TWin32Control* ControlOf(HWND handle) const;

    TWin32Session& session_;
    TWindowEvents& events_;
    HWND handle_ = nullptr;
    int holdBack_ = 0;
    UINT dpi_ = 96;
    TDesktopZoom zoom_;
    TSize designOuter_;
    TSize logicalClient_{1, 1};
    SIZE clientDevice_{0, 0}; // the client area the logical size stands for
    SIZE frame_{0, 0};        // the frame's logical size, as last known
    TSize beforeFullScreen_;  // the logical client size
    RECT placeBeforeFullScreen_{};
    LONG_PTR styleBeforeFullScreen_ = 0;
    TFont font_;
    HFONT controlFont_ = nullptr;
    HWND focus_ = nullptr; // the control that has or gets the keyboard focus
    bool quitOnClose_ = false;
    TAccessible* accessible_;
    std::vector<TWin32Control*> controls_;
    std::vector<char> changedRegion_; // the region's data, kept to be used again
};

class TWin32Window::THoldBack {
public:
    explicit THoldBack(TWin32Window& window)
        : window_(window)
    {
        ++window_.holdBack_;
    }
    ~THoldBack() { --window_.holdBack_; }
    THoldBack(const THoldBack&) = delete;
    THoldBack& operator=(const THoldBack&) = delete;

private:
    TWin32Window& window_;
};
