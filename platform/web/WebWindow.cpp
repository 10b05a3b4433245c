// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/WebWindow.h"

#include "platform/core/Raster.h"
#include "platform/core/Setup.h"
#include "platform/core/Zoom.h"
#include "platform/web/TouchAreas.h"
#include "platform/web/WebControls.h"
#include "platform/web/WebFrontEnd.h"
#include "platform/web/WebPage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// The zoom the page's address asks for among what its fragment says ("#zoom=2", "#...&zoom=2").
std::optional<double> AskedZoom()
{
    return ReadFragment(AddressFragment(), {}).Zoom;
}

// An opaque pixel 0xAARRGGBB as the bytes R, G, B, A of the canvas, in the order memory holds
// them on the little-endian machine WebAssembly is.
std::uint32_t CanvasPixel(std::uint32_t pixel)
{
    return (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
}

// All of a picture as the canvas's RGBA bytes.
std::vector<std::uint32_t> CanvasPixels(const TPicture& picture)
{
    std::vector<std::uint32_t> pixels(std::size_t(picture.Width()) * std::size_t(picture.Height()));
    const TPixelRows<const TPixel> rows(picture);
    auto to = pixels.begin();
    const TDeviceRect area = picture.Area();
    for (int y = area.Top; y < area.Bottom; ++y)
        to = std::transform(rows.At(area.Left, y), rows.At(area.Right, y), to, CanvasPixel);
    return pixels;
}

} // namespace

TWebWindow::TWebWindow(TWindowEvents& events)
    : events_(events)
{
    TWebPage::Instance().Add(this);
    ChooseZoom();
}

TWebWindow::~TWebWindow()
{
    TWebPage::Instance().Remove(this);
}

void TWebWindow::SetCaption(const std::string& caption)
{
    web_set_caption(caption.c_str());
}

void TWebWindow::Describe(const std::string& name, const std::string& description)
{
    web_describe_picture(name.c_str(), description.c_str());
}

void TWebWindow::SetFont(const TFont& font)
{
    web_set_font(font.Name.c_str(), PixelHeight(font.Size), (font.Style & fsBold) != 0, (font.Style & fsItalic) != 0);
}

void TWebWindow::Place(const TRect& outer)
{
    design_ = outer.Size();
    ChooseZoom();
}

// Kept from the last look at the page, so that the form's many questions a tick cost nothing.
TSize TWebWindow::ClientSize() const
{
    return client_;
}

TSize TWebWindow::OuterSize() const
{
    return client_;
}

double TWebWindow::PixelRatio() const
{
    return screenRatio_ * zoom_;
}

// As a page whose address asks for that zoom, unless its address asks for another.
void TWebWindow::SetZoom(double zoom)
{
    setZoom_ = zoom;
    Resized();
}

void TWebWindow::Resized()
{
    web_wake();
    ChooseZoom();
    events_.WindowResized();
}

void TWebWindow::ChooseZoom()
{
    const double width = web_client_width();
    const double height = web_client_height();
    screenRatio_ = web_pixel_ratio();
    // Rounded as the picture's own size is, so that at zoom 1 the two are the same.
    viewportPixels_ = {int(std::lround(width * screenRatio_)), int(std::lround(height * screenRatio_))};
    const std::optional<double> asked = AskedZoom();
    zoom_ = asked ? *asked : setZoom_.value_or(zoom::Fit(width, height, design_));
    client_ = zoom::LogicalSize(width, height, zoom_);
    web_set_zoom(zoom_);
    touchAreasStale_ = true;
}

// Captions take no input: a touch area may lie over one, but not over a box or a check box.
void TWebWindow::ArrangeTouchAreas()
{
    touchAreasStale_ = false;
    std::vector<TRect> spins;
    std::vector<int> spinIds;
    std::vector<TRect> inputs;
    for (const auto& made : controls_) {
        const TWebControl* control = TWebPage::Instance().Control(made.second);
        if (control == nullptr || control->Kind() == TWebControlKind::Label)
            continue;
        if (control->Kind() == TWebControlKind::SpinArrows) {
            spins.push_back(control->Bounds());
            spinIds.push_back(control->Id());
        } else {
            inputs.push_back(control->Bounds());
        }
    }
    const std::vector<TSpinTouchAreas> areas = SpinTouchAreas(spins, inputs, Bounds(0, 0, client_.Width, client_.Height));
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const TRect& up = areas[i].Up;
        const TRect& down = areas[i].Down;
        web_spin_touch_areas(spinIds[i], up.Left, up.Top, up.Width(), up.Height(), down.Left, down.Top, down.Width(),
                             down.Height());
    }
}

void TWebWindow::Show()
{
    shown_ = true;
    web_show_form();
    Present();
}

void TWebWindow::ShowChanged(std::span<const TRect> changed)
{
    if (!changed.empty())
        web_wake();
    changed_.insert(changed_.end(), changed.begin(), changed.end());
}

void TWebWindow::SetTabOrder(std::span<TNativeControl* const> controls)
{
    std::vector<int> ids;
    for (const TNativeControl* control : controls) {
        const auto made = std::find_if(controls_.begin(), controls_.end(),
                                       [control](const auto& known) { return known.first == control; });
        if (made != controls_.end())
            ids.push_back(made->second);
    }
    web_tab_order(ids.data(), static_cast<int>(ids.size()));
}

template <class Control>
std::unique_ptr<Control> TWebWindow::Made(std::unique_ptr<Control> control)
{
    controls_.emplace_back(control.get(), control->Id());
    return control;
}

std::unique_ptr<TNativeLabel> TWebWindow::CreateLabel()
{
    return Made(std::make_unique<TWebLabel>());
}

std::unique_ptr<TNativeEdit> TWebWindow::CreateEdit(TEditEvents& events)
{
    return Made(std::make_unique<TWebEdit>(events));
}

std::unique_ptr<TNativeCheckBox> TWebWindow::CreateCheckBox(TCheckBoxEvents& events)
{
    return Made(std::make_unique<TWebCheckBox>(events));
}

std::unique_ptr<TNativeSpinArrows> TWebWindow::CreateSpinArrows(TSpinEvents& events)
{
    return Made(std::make_unique<TWebSpinArrows>(events));
}

void TWebWindow::Present()
{
    if (!shown_)
        return;
    if (touchAreasStale_)
        ArrangeTouchAreas();
    events_.BeforeShowing();
    const TPicture& picture = events_.Picture();
    // A picture that covers the viewport at a zoom reaches past it by less than a logical pixel,
    // which the canvas leaves out: a canvas larger than the screen's pixels under it the browser
    // may show scaled, blurring it.
    const TDeviceSize shown{std::min(picture.Width(), viewportPixels_.Width),
                            std::min(picture.Height(), viewportPixels_.Height)};
    // The same picture may want another CSS size: the screen's ratio doubled and the zoom halved.
    if (shown != canvasSize_ || picture.Ratio() != canvasRatio_ || screenRatio_ != canvasScreenRatio_) {
        // A canvas given a new size is cleared: all of the picture goes on it again.
        canvasSize_ = shown;
        canvasRatio_ = picture.Ratio();
        canvasScreenRatio_ = screenRatio_;
        web_fit_canvas(canvasSize_.Width, canvasSize_.Height, canvasScreenRatio_);
        changed_.clear();
        PresentArea(picture, RectAt(TDevicePoint{}, canvasSize_));
        return;
    }
    for (const TDeviceRect& area : Coalesced(picture))
        PresentArea(picture, area);
    changed_.clear();
}

// The changed rectangles in device pixels, those near each other joined: each rectangle costs the
// canvas a call of its own, worth a few thousand pixels more to copy.
const std::vector<TDeviceRect>& TWebWindow::Coalesced(const TPicture& picture)
{
    constexpr long long JoinedCost = 4096;
    auto area = [](const TDeviceRect& rect) { return static_cast<long long>(rect.Width()) * rect.Height(); };
    coalesced_.clear();
    for (const TRect& rect : changed_) {
        const TDeviceRect device = Overlap(raster::ToDevice(rect, picture.Ratio()), RectAt(TDevicePoint{}, canvasSize_));
        if (!device.Empty())
            coalesced_.push_back(device);
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < coalesced_.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < coalesced_.size(); ++j) {
                const TDeviceRect both = Union(coalesced_[i], coalesced_[j]);
                if (area(both) > area(coalesced_[i]) + area(coalesced_[j]) + JoinedCost)
                    continue;
                coalesced_[i] = both;
                coalesced_.erase(coalesced_.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
                break;
            }
        }
    }
    return coalesced_;
}

// A large area goes to the canvas a band of rows at a time, through a buffer of a band's size.
void TWebWindow::PresentArea(const TPicture& picture, const TDeviceRect& area)
{
    const TPixelRows<const TPixel> rows(picture);
    ForEachBand(area, [&](const TDeviceRect& band) {
        const std::size_t count = std::size_t(band.Width()) * std::size_t(band.Height());
        if (rgbaSize_ < count) {
            // Written in full before it is read: nothing to initialise.
            rgba_.reset(new std::uint32_t[count]);
            rgbaSize_ = count;
        }
        std::uint32_t* to = rgba_.get();
        for (int y = band.Top; y < band.Bottom; ++y)
            to = std::transform(rows.At(band.Left, y), rows.At(band.Right, y), to, CanvasPixel);
        web_present(reinterpret_cast<const std::uint8_t*>(rgba_.get()), band.Left, band.Top, band.Width(),
                    band.Height());
    });
}

void TWebWindow::ShowSetup(const std::string& fragment)
{
    web_show_setup(fragment.c_str());
}

// A viewport too small to show any of the part worth a picture leaves none to save or copy: an
// image of no pixels is no image to the browser.
void TWebWindow::SavePicture(const TPicture& picture, const std::string& name, const std::string& setup)
{
    if (picture.Area().Empty())
        return;
    const std::vector<std::uint32_t> pixels = CanvasPixels(picture);
    web_save_picture(reinterpret_cast<const std::uint8_t*>(pixels.data()), picture.Width(), picture.Height(),
                     name.c_str(), setup.c_str());
}

void TWebWindow::CopyPicture(const TPicture& picture, const std::string& setup)
{
    if (picture.Area().Empty())
        return;
    const std::vector<std::uint32_t> pixels = CanvasPixels(picture);
    web_copy_picture(reinterpret_cast<const std::uint8_t*>(pixels.data()), picture.Width(), picture.Height(),
                     setup.c_str());
}

std::unique_ptr<TNativeWindow> CreateNativeWindow(TWindowEvents& events)
{
    return std::make_unique<TWebWindow>(events);
}
