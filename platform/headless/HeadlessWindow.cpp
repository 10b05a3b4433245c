// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/headless/HeadlessWindow.h"

#include "platform/core/Raster.h"
#include "platform/core/Zoom.h"
#include "platform/headless/Headless.h"
#include "platform/headless/Png.h"

#include <algorithm>
#include <utility>

namespace headless {

// A window that lives in memory and is registered with the session for as long as it exists.
// Rectangles to paint gather in pending_ until DeliverPending or Shown has them presented: the
// form repaints its picture, and the rectangles are copied from it into shown_. The client area is
// kept in screen pixels, zoom included, and the logical size is worked out from it. A new size,
// zoom or screen ratio tells the form first and then queues the whole client area. Keys go either
// to the focused control or straight to the form.
THeadlessWindow::THeadlessWindow(TWindowEvents& events, double screenRatio)
    : events_(events)
    , screenRatio_(screenRatio)
{
    TSession::Instance().Add(this);
}

THeadlessWindow::~THeadlessWindow()
{
    TSession::Instance().Remove(this);
}

void THeadlessWindow::Describe(const std::string& name, const std::string& description)
{
    accessibleName_ = name;
    accessibleDescription_ = description;
}

// No frame: the client area is the outer size, at the zoom.
void THeadlessWindow::Place(const TRect& outer)
{
    placed_ = outer;
    // The casts drop the fraction: a width of 101 at zoom 1.5 gives 151. The form is not told and
    // no repaint is queued here.
    screenClient_ = {static_cast<int>(outer.Width() * zoom_), static_cast<int>(outer.Height() * zoom_)};
}

TSize THeadlessWindow::ClientSize() const
{
    return zoom::LogicalSize(screenClient_.Width, screenClient_.Height, zoom_);
}

// As a desktop window at a new zoom: it grows so that it holds what it held.
void THeadlessWindow::SetZoom(double zoom)
{
    // Taken before zoom_ changes, since ClientSize depends on it. A logical width of 600 then
    // becomes 900 screen pixels at zoom 1.5.
    const TSize logical = ClientSize();
    zoom_ = zoom;
    screenClient_ = {static_cast<int>(logical.Width * zoom_), static_cast<int>(logical.Height * zoom_)};
    Resized();
}

void THeadlessWindow::Show()
{
    if (visible_)
        return;
    visible_ = true;
    // The form hears of the activation at the next DeliverPending, not from inside Show.
    activationPending_ = true;
    // A window shown for the first time is painted whole.
    pending_.push_back({0, 0, ClientSize().Width, ClientSize().Height});
}

void THeadlessWindow::ShowChanged(std::span<const TRect> changed)
{
    pending_.insert(pending_.end(), changed.begin(), changed.end());
    // Kept apart from pending_, which painting empties. The whole-window repaints of Show and
    // Resized are not added here, so TakeHanded reports just what the form handed over.
    handed_.insert(handed_.end(), changed.begin(), changed.end());
}

void THeadlessWindow::SetTabOrder(std::span<TNativeControl* const> controls)
{
    tabOrder_.resize(controls.size());
    // The cast to a reference throws std::bad_cast for a control that is not a headless one.
    std::transform(controls.begin(), controls.end(), tabOrder_.begin(),
                   [](const TNativeControl* control) { return &dynamic_cast<const THeadlessControl&>(*control); });
}

std::unique_ptr<TNativeLabel> THeadlessWindow::CreateLabel()
{
    return std::make_unique<THeadlessLabel>(*this);
}

std::unique_ptr<TNativeEdit> THeadlessWindow::CreateEdit(TEditEvents& events)
{
    return std::make_unique<THeadlessEdit>(*this, events);
}

std::unique_ptr<TNativeCheckBox> THeadlessWindow::CreateCheckBox(TCheckBoxEvents& events)
{
    return std::make_unique<THeadlessCheckBox>(*this, events);
}

std::unique_ptr<TNativeSpinArrows> THeadlessWindow::CreateSpinArrows(TSpinEvents& events)
{
    return std::make_unique<THeadlessSpinArrows>(*this, events);
}

void THeadlessWindow::SavePicture(const TPicture& picture, const std::string& name, const std::string& setup)
{
    TSession& session = TSession::Instance();
    session.LastSaved = session.PicturesFolder / name;
    WritePng(session.LastSaved, picture, setup);
}

void THeadlessWindow::CopyPicture(const TPicture& picture, const std::string& setup)
{
    TSession& session = TSession::Instance();
    session.ClipboardPicture = picture.Copy();
    session.ClipboardSetup = setup;
    // A copied picture takes the place of copied text.
    session.Clipboard.clear();
}

bool THeadlessWindow::PressKey(TKey key, TKeyModifiers modifiers)
{
    const bool taken = events_.KeyPressed(key, modifiers);
    // Delivered before returning, so the caller finds the effects of the key already shown.
    TSession::Instance().DeliverPending();
    return taken;
}

void THeadlessWindow::ClickPicture()
{
    events_.PictureClicked();
    TSession::Instance().DeliverPending();
}

void THeadlessWindow::Resize(TSize screenPixels)
{
    // The client area never falls below one pixel each way: a request of 0 by -5 gives 1 by 1.
    screenClient_ = {std::max(1, screenPixels.Width), std::max(1, screenPixels.Height)};
    Resized();
}

void THeadlessWindow::MoveToScreen(double screenRatio)
{
    screenRatio_ = screenRatio;
    Resized();
}

void THeadlessWindow::Activate()
{
    // Cleared first, so a direct call also uses up the activation that Show left pending, and the
    // form is not told twice.
    activationPending_ = false;
    events_.WindowActivated();
}

void THeadlessWindow::Resized()
{
    events_.WindowResized();
    // What a toolkit does after a resize: the whole window painted anew.
    pending_.push_back({0, 0, ClientSize().Width, ClientSize().Height});
}

const TPicture& THeadlessWindow::Shown()
{
    // Paints without delivering a pending activation, unlike DeliverPending.
    PresentPending();
    return shown_;
}

std::vector<TRect> THeadlessWindow::TakeHanded()
{
    return std::exchange(handed_, {});
}

long long THeadlessWindow::TakeCopiedPixels()
{
    return std::exchange(copiedPixels_, 0);
}

THeadlessControl* THeadlessWindow::Control(const std::string& name) const
{
    // With duplicate names the control made first is found. ControlAs dereferences the result, so
    // it needs a name that exists.
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [&name](const THeadlessControl* control) { return control->Name() == name; });
    return found == controls_.end() ? nullptr : *found;
}

void THeadlessWindow::Tab(bool backwards)
{
    if (tabOrder_.empty())
        return;
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), focused_);
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    // Without a focused control in the order, the start is chosen so that one step lands on the
    // first control forwards or the last backwards.
    std::ptrdiff_t index = at == tabOrder_.end() ? (backwards ? 0 : -1) : at - tabOrder_.begin();
    // The remainder of a negative number is negative, hence the added count: with three controls,
    // -1 becomes 2, and 3 wraps to 0.
    index = ((index + (backwards ? -1 : 1)) % count + count) % count;
    focused_ = const_cast<THeadlessControl*>(tabOrder_[static_cast<std::size_t>(index)]);
}

bool THeadlessWindow::Key(const std::string& key)
{
    return focused_ && focused_->Key(key);
}

void THeadlessWindow::DeliverPending()
{
    // Activation comes first, so what the form changes in answer to it is painted in the same
    // delivery.
    if (activationPending_)
        Activate();
    PresentPending();
}

void THeadlessWindow::Forget(THeadlessControl& control)
{
    std::erase(controls_, &control);
    std::erase(tabOrder_, &control);
    // Without this, the next key would go to a destroyed control. The focus passes to no other
    // control.
    if (focused_ == &control)
        focused_ = nullptr;
}

bool THeadlessWindow::InTabOrder(const THeadlessControl& control) const
{
    return std::find(tabOrder_.begin(), tabOrder_.end(), &control) != tabOrder_.end();
}

// As a toolkit paints: the form is asked to repaint what it must, then the rectangles are
// copied from its picture, each covering every device pixel it touches.
void THeadlessWindow::PresentPending()
{
    // Rectangles handed over while the window is hidden stay queued until it is shown.
    if (!visible_ || pending_.empty())
        return;
    // Must come before the picture is read and pending_ is taken, so that rectangles the form adds
    // while repainting are copied in this pass.
    events_.BeforeShowing();
    const TPicture& picture = events_.Picture();
    // A picture of another size or ratio starts from a blank copy; only the pending rectangles are
    // filled in below.
    if (shown_.Size() != picture.Size() || shown_.Ratio() != picture.Ratio()) {
        shown_ = TPicture(picture.Size(), picture.Ratio());
        shown_.Fill(0);
    }
    const double ratio = picture.Ratio();
    for (const TRect& rect : std::exchange(pending_, {})) {
        const TDeviceRect device = Overlap(raster::Covering(rect, ratio), picture.Area());
        for (int y = device.Top; y < device.Bottom; ++y)
            for (int x = device.Left; x < device.Right; ++x)
                shown_.SetPixel(x, y, picture.Pixel(x, y));
        // Widened before multiplying to avoid int overflow. An empty overlap counts as zero, and
        // pixels under two rectangles count twice.
        copiedPixels_ += static_cast<long long>(std::max(0, device.Width())) * std::max(0, device.Height());
    }
}

} // namespace headless

std::unique_ptr<TNativeWindow> CreateNativeWindow(TWindowEvents& events)
{
    // The session's ratio is read at creation; later changes reach this window through
    // MoveToScreen.
    return std::make_unique<headless::THeadlessWindow>(events, headless::TSession::Instance().ScreenRatio());
}
