// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A form's window in the headless front end (platform/core/NativeWindow.h): a client area of a
// size a test sets, on a screen of a pixel ratio a test sets, at a zoom, with no frame. It
// shows the form's picture in a picture of its own, copied from the form's in the rectangles
// the form hands it, when the session delivers what is pending (as a toolkit paints after its
// events); it keeps the rectangles so that a test sees what was shown, and how much. Its
// controls are in memory (platform/headless/HeadlessControls.h), in the order they were made,
// and the Tab key goes round them in the order the form gave.
#pragma once

#include "platform/core/NativeWindow.h"
#include "platform/headless/HeadlessControls.h"

#include <optional>
#include <vector>

namespace headless {

class THeadlessWindow final : public TNativeWindow {
public:
    THeadlessWindow(TWindowEvents& events, double screenRatio);
    ~THeadlessWindow() override;
    THeadlessWindow(const THeadlessWindow&) = delete;
    THeadlessWindow& operator=(const THeadlessWindow&) = delete;

    void SetCaption(const std::string& caption) override { caption_ = caption; }
    void Describe(const std::string& name, const std::string& description) override;
    void SetFont(const TFont& font) override { font_ = font; }
    void Place(const TRect& outer) override;
    TSize ClientSize() const override;
    TSize OuterSize() const override { return ClientSize(); }
    double PixelRatio() const override { return screenRatio_ * zoom_; }
    void SetZoom(double zoom) override;
    void Show() override;
    void ShowChanged(std::span<const TRect> changed) override;
    void SetTabOrder(std::span<TNativeControl* const> controls) override;
    void ShowSetup(const std::string& fragment) override { setup_ = fragment; }
    // Saved at once as a PNG file (platform/headless/Png.h) in the session's pictures folder,
    // as a user would accept the save dialog's suggestion.
    void SavePicture(const TPicture& picture, const std::string& name, const std::string& setup) override;
    void CopyPicture(const TPicture& picture, const std::string& setup) override;

    std::unique_ptr<TNativeLabel> CreateLabel() override;
    std::unique_ptr<TNativeEdit> CreateEdit(TEditEvents& events) override;
    std::unique_ptr<TNativeCheckBox> CreateCheckBox(TCheckBoxEvents& events) override;
    std::unique_ptr<TNativeSpinArrows> CreateSpinArrows(TSpinEvents& events) override;

    // What a user and a screen reader see of the window.
    const std::string& Caption() const { return caption_; }
    const std::string& AccessibleName() const { return accessibleName_; }
    const std::string& AccessibleDescription() const { return accessibleDescription_; }
    const TFont& Font() const { return font_; }
    bool Visible() const { return visible_; }
    double Zoom() const { return zoom_; }
    const TRect& PlacedAt() const { return placed_; }
    // What the form last said it is set to.
    const std::string& Setup() const { return setup_; }

    // The client area in the screen's logical pixels (zoom included), as a user or the window
    // manager sizes it; the form is told.
    void Resize(TSize screenPixels);
    TSize ScreenClientSize() const { return screenClient_; }
    // The window moved to a screen of another pixel ratio; the form is told.
    void MoveToScreen(double screenRatio);
    // The window became the active one (the system would do it when the window is first shown).
    void Activate();

    // What the window shows, once what is pending is shown.
    const TPicture& Shown();
    // The rectangles the form handed to show since the last call, logical pixels.
    std::vector<TRect> TakeHanded();
    // The device pixels copied to the screen since the last call.
    long long TakeCopiedPixels();

    // The controls in the order they were made; the one of that name; the one with the focus.
    const std::vector<THeadlessControl*>& Controls() const { return controls_; }
    THeadlessControl* Control(const std::string& name) const;
    template <class Control>
    Control& ControlAs(const std::string& name) const
    {
        return dynamic_cast<Control&>(*this->Control(name));
    }
    THeadlessControl* FocusedControl() const { return focused_; }
    // The Tab key (Shift+Tab backwards): the focus to the next control of the tab order.
    void Tab(bool backwards = false);
    // A key pressed in the window: to the control with the focus.
    bool Key(const std::string& key);
    // A key no control takes (platform/core/Keys.h), to the form; true when it took it.
    bool PressKey(TKey key, TKeyModifiers modifiers = {});
    // A click on the picture, where no control stands.
    void ClickPicture();

    // What the session delivers between ticks: the first activation after showing, and the
    // picture's pending rectangles shown.
    void DeliverPending();

    // What the controls ask of their window.
    void Adopt(THeadlessControl& control) { controls_.push_back(&control); }
    void Forget(THeadlessControl& control);
    void Focus(THeadlessControl& control) { focused_ = &control; }
    bool InTabOrder(const THeadlessControl& control) const;

private:
    void Resized();
    void PresentPending();

    TWindowEvents& events_;
    std::string caption_;
    std::string setup_;
    std::string accessibleName_;
    std::string accessibleDescription_;
    TFont font_;
    TRect placed_;
    TSize screenClient_{1, 1};
    double screenRatio_;
    double zoom_ = 1;
    bool visible_ = false;
    bool activationPending_ = false;
    TPicture shown_;
    std::vector<TRect> pending_;
    std::vector<TRect> handed_;
    long long copiedPixels_ = 0;
    std::vector<THeadlessControl*> controls_;
    std::vector<const THeadlessControl*> tabOrder_;
    THeadlessControl* focused_ = nullptr;
};

} // namespace headless
