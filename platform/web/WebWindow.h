// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A form's window in the browser front end (platform/core/NativeWindow.h): the page itself. The
// form fills the viewport at a zoom (platform/core/Zoom.h): the one its address asks for after
// "#zoom=", else the largest at which its design size fits. Its picture goes to a canvas of
// device pixels, only the rectangles that changed, once a frame; its controls are laid out at
// the zoom by the page, with the spin arrows' touch areas; its caption is the page's title, its
// description the canvas's. The address's fragment follows what the form is set to; a saved
// picture is a download, a copied one the browser's clipboard's.
#pragma once

#include "platform/core/NativeWindow.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class TWebWindow final : public TNativeWindow {
public:
    explicit TWebWindow(TWindowEvents& events);
    ~TWebWindow() override;

    void SetCaption(const std::string& caption) override;
    void Describe(const std::string& name, const std::string& description) override;
    void SetFont(const TFont& font) override;
    // The page is the window: wherever it is placed, it fills the viewport it is given, and
    // the size of `outer` is what it fits into the viewport.
    void Place(const TRect& outer) override;
    TSize ClientSize() const override;
    TSize OuterSize() const override;
    double PixelRatio() const override;
    void SetZoom(double zoom) override;
    void Show() override;
    void ShowChanged(std::span<const TRect> changed) override;
    void SetTabOrder(std::span<TNativeControl* const> controls) override;
    void ShowSetup(const std::string& fragment) override;
    void SavePicture(const TPicture& picture, const std::string& name, const std::string& setup) override;
    void CopyPicture(const TPicture& picture, const std::string& setup) override;

    std::unique_ptr<TNativeLabel> CreateLabel() override;
    std::unique_ptr<TNativeEdit> CreateEdit(TEditEvents& events) override;
    std::unique_ptr<TNativeCheckBox> CreateCheckBox(TCheckBoxEvents& events) override;
    std::unique_ptr<TNativeSpinArrows> CreateSpinArrows(TSpinEvents& events) override;

    // Puts on the canvas what changed since the last frame.
    void Present();
    // The viewport, the pixel ratio or the address changed.
    void Resized();
    void Activated() { events_.WindowActivated(); }
    bool KeyPressed(TKey key, TKeyModifiers modifiers) { return events_.KeyPressed(key, modifiers); }
    void PictureClicked() { events_.PictureClicked(); }
    void ControlPlaced() { touchAreasStale_ = true; }

private:
    void ChooseZoom();
    void ArrangeTouchAreas();
    template <class Control>
    std::unique_ptr<Control> Made(std::unique_ptr<Control> control);
    const std::vector<TDeviceRect>& Coalesced(const TPicture& picture);
    void PresentArea(const TPicture& picture, const TDeviceRect& area);

    TWindowEvents& events_;
    bool shown_ = false;
    TSize design_;           // the outer size the form is laid out for
    double screenRatio_ = 1; // the page's device pixels to a CSS pixel
    TDeviceSize viewportPixels_;
    double zoom_ = 1;
    std::optional<double> setZoom_;
    TSize client_;           // logical, the viewport over the zoom
    bool touchAreasStale_ = true;
    std::vector<TRect> changed_; // logical, since the last frame
    std::vector<TDeviceRect> coalesced_;
    TDeviceSize canvasSize_; // the part of the picture the canvas holds, from its top left
    double canvasRatio_ = 0;
    double canvasScreenRatio_ = 0;
    std::unique_ptr<std::uint32_t[]> rgba_; // one rectangle's pixels on their way to the canvas
    std::size_t rgbaSize_ = 0;
    std::vector<std::pair<const TNativeControl*, int>> controls_; // and their ids
};
