// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Front-end contract, part 1 of 5: the window. A form (platform/core/Form.h) draws into its
// recorded picture and holds its front end's window, as a classic form library holds its native
// window handle: the window shows the picture, by the rectangles that changed, holds the form's
// controls (platform/core/NativeControls.h), and tells the form of what happens to it. Sizes and
// places are in logical pixels; the picture is in device pixels, at the window's pixel ratio.
//
// A zoom z (platform/core/Zoom.h) is the front end's alone: it shows the form z times as large,
// everything together, and the form draws on as before. The pixel ratio it reports is the
// screen's times z; the client size is its own over z (zoom::LogicalSize); the outer size is
// that client size and the frame, the frame not zoomed; the controls stand at z times their
// bounds, with z times their font, frames and focus frames; a rectangle shown is z times its
// place. A change of z is told as a resize.
//
// No call comes back to the form or a control while the window or a control is being made
// (CreateNativeWindow, Create*): the one that makes it is not yet finished. A front end whose
// toolkit sends events while it creates holds them back.
#pragma once

#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/core/Keys.h"
#include "platform/core/NativeControls.h"
#include "platform/core/Picture.h"

#include <memory>
#include <span>
#include <string>

// What the window tells its form. Each call comes on the window's thread, between events.
class TWindowEvents {
public:
    // The window became the active one (the form runs its activation the first time only).
    virtual void WindowActivated() = 0;
    // The client area's size, the pixel ratio or the zoom changed.
    virtual void WindowResized() = 0;
    // The window is about to show its picture: what is to be repainted must be, first.
    virtual void BeforeShowing() = 0;
    // The picture to show: the form's recorded picture, as it stands.
    virtual const TPicture& Picture() const = 0;
    // A key that no control took (platform/core/Keys.h); true when the form took it.
    virtual bool KeyPressed(TKey key, TKeyModifiers modifiers) = 0;
    // A click or a tap on the picture, where no control stands.
    virtual void PictureClicked() = 0;

protected:
    ~TWindowEvents() = default;
};

class TNativeWindow {
public:
    virtual ~TNativeWindow() = default;

    virtual void SetCaption(const std::string& caption) = 0;
    // What a screen reader says of the window: its name, then its description.
    virtual void Describe(const std::string& name, const std::string& description) = 0;
    // The font of the window's controls.
    virtual void SetFont(const TFont& font) = 0;
    // Places the window by its outer frame; where the frame is drawn by another (a window
    // manager), the client area is whatever that leaves.
    virtual void Place(const TRect& outer) = 0;
    virtual TSize ClientSize() const = 0;
    // The size with frame and caption, as far as the window knows them.
    virtual TSize OuterSize() const = 0;
    // Device pixels to a logical pixel: the screen's, times the zoom.
    virtual double PixelRatio() const = 0;
    // Shows the form at zoom z from now on (the zoom a program is started at), told as a
    // resize; a desktop window grows with it as its zoom keys make it.
    virtual void SetZoom(double zoom) = 0;
    virtual void Show() = 0;
    // The picture changed in these rectangles (logical pixels, within the client area): show them.
    virtual void ShowChanged(std::span<const TRect> changed) = 0;
    // The order the keyboard focus goes round the controls in.
    virtual void SetTabOrder(std::span<TNativeControl* const> controls) = 0;

    // What the form is set to, as a page's address writes it ("frekvencia=320&fazis=90",
    // platform/core/Setup.h): a page's address follows it; it is what a saved picture says.
    virtual void ShowSetup(const std::string& fragment) = 0;
    // The user asked to save `picture` (device pixels, at its ratio) as a PNG file named `name`
    // (".png" included) with `setup` in a text chunk: through the system's own way of choosing
    // where, starting in the user's pictures folder; a page downloads it.
    virtual void SavePicture(const TPicture& picture, const std::string& name, const std::string& setup) = 0;
    // The user asked to copy `picture` to the clipboard as an image.
    virtual void CopyPicture(const TPicture& picture, const std::string& setup) = 0;

    virtual std::unique_ptr<TNativeLabel> CreateLabel() = 0;
    virtual std::unique_ptr<TNativeEdit> CreateEdit(TEditEvents& events) = 0;
    virtual std::unique_ptr<TNativeCheckBox> CreateCheckBox(TCheckBoxEvents& events) = 0;
    virtual std::unique_ptr<TNativeSpinArrows> CreateSpinArrows(TSpinEvents& events) = 0;
};

// A new window of the front end, not yet shown, telling `events` what happens to it.
std::unique_ptr<TNativeWindow> CreateNativeWindow(TWindowEvents& events);
