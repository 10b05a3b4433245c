// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Form.h"

#include "platform/core/Controls.h"
#include "platform/core/GraphicControls.h"
#include "platform/core/NativeApplication.h"
#include "platform/core/Raster.h"
#include "platform/core/Timer.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <iterator>
#include <utility>

TForm::TForm()
    : window_(CreateNativeWindow(*this))
    , Canvas(picture_)
{
    FitPixelsToClient();
}

TForm::~TForm() = default;

void TForm::SetDesignPlace(const TRect& outer)
{
    window_->Place(outer);
    FitPixelsToClient();
}

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
    ShowCaption();
}

void TForm::Describe(const std::string& name, const std::string& description)
{
    accessibleName_ = name;
    description_ = description;
    ShowCaption();
}

void TForm::ShowCaption()
{
    if (!paused_) {
        window_->SetCaption(caption_);
        window_->Describe(accessibleName_, description_);
        return;
    }
    window_->SetCaption(caption_ + " – megállítva");
    window_->Describe(accessibleName_, "Megállítva: a P billentyű vagy egy kattintás a képre folytatja, az L egy "
                                       "lépéssel továbbviszi. "
                                           + description_);
}

void TForm::SetPaused(bool paused)
{
    if (paused == paused_)
        return;
    paused_ = paused;
    if (paused_) {
        stood_.clear();
        for (TTimer* timer : timers_) {
            if (timer->Enabled()) {
                stood_.push_back(timer);
                timer->SetEnabled(false);
            }
        }
    } else {
        // From now on: the time that stood still is not made up.
        for (TTimer* timer : stood_)
            timer->SetEnabled(true);
        stood_.clear();
    }
    ShowCaption();
}

void TForm::StepOnce()
{
    if (!paused_)
        return;
    const std::vector<TTimer*> stepping = stood_;
    for (TTimer* timer : stepping)
        timer->Fire();
}

TRect TForm::PictureArea() const
{
    return ClientRect();
}

TPicture TForm::PictureToSave() const
{
    const TPicture& pixels = picture_.Pixels();
    return pixels.Copy(Overlap(raster::ToDevice(PictureArea(), pixels.Ratio()), pixels.Area()));
}

std::string TForm::PictureFileName() const
{
    const std::time_t now = std::time(nullptr);
    char stamp[32] = "";
    if (const std::tm* local = std::localtime(&now))
        std::strftime(stamp, sizeof stamp, " %Y-%m-%d %H.%M", local);
    return programName_ + stamp + ".png";
}

// A window made too small to show any of the picture has none to save or copy: no empty file,
// no empty image on the clipboard.
void TForm::SavePicture()
{
    const TPicture picture = PictureToSave();
    if (picture.Width() > 0 && picture.Height() > 0)
        window_->SavePicture(picture, PictureFileName(), WriteFragment(CurrentSetup(), settingDefinitions_));
}

void TForm::CopyPicture()
{
    const TPicture picture = PictureToSave();
    if (picture.Width() > 0 && picture.Height() > 0)
        window_->CopyPicture(picture, WriteFragment(CurrentSetup(), settingDefinitions_));
}

void TForm::ShowSetup()
{
    if (settingDefinitions_.empty())
        return;
    std::string setup = WriteFragment(CurrentSetup(), settingDefinitions_);
    if (setup == shownSetup_)
        return;
    shownSetup_ = std::move(setup);
    window_->ShowSetup(shownSetup_);
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    // The canvas brush starts in the window's colour, so text cells blend into the window.
    Canvas.Brush.Color = color;
    Invalidate(ClientRect());
}

void TForm::SetFont(const TFont& font)
{
    window_->SetFont(font);
    Canvas.Font = font;
}

void TForm::Show()
{
    window_->Show();
}

void TForm::Dispatch(const std::function<void()>& handler)
{
    if (handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            ReportHandlerException(error);
        }
    }
    RepaintInvalidated();
    ShowChanges();
    ShowSetup();
}

void TForm::RunCreation()
{
    made_ = true;
    Dispatch(OnCreate);
}

void TForm::RunActivation()
{
    if (activated_)
        return;
    activated_ = true;
    Dispatch(OnActivate);
}

TRect TForm::ClientRect() const
{
    const TSize client = window_->ClientSize();
    return Bounds(0, 0, client.Width, client.Height);
}

void TForm::Invalidate(const TRect& area)
{
    const TRect inside = Overlap(area, ClientRect());
    if (!inside.Empty())
        invalid_.push_back(inside);
}

void TForm::RepaintInvalidated()
{
    std::swap(invalid_, repainting_);
    invalid_.clear();
    // Areas that overlap (where a control left and where it entered) are composed together:
    // each group is gathered at the front of what is left.
    for (auto rest = repainting_.begin(); rest != repainting_.end();) {
        TRect bounds = *rest;
        auto groupEnd = rest + 1;
        for (bool grown = true; grown;) {
            grown = false;
            for (auto area = groupEnd; area != repainting_.end(); ++area) {
                if (!Intersects(*area, bounds))
                    continue;
                bounds = Union(bounds, *area);
                std::iter_swap(area, groupEnd++);
                grown = true;
            }
        }
        Repaint(std::span<const TRect>(&*rest, static_cast<std::size_t>(groupEnd - rest)), bounds);
        rest = groupEnd;
    }
    repainting_.clear();
}

// The areas are composed apart, in the window colour with the controls over it, then copied
// over: a pixel that ends as it was is not written, nor shown again, even where the window
// colour and a control both fall on it. A large area is composed a band of rows at a time, in
// a picture of a band's size: one the size of a resized window would take as much memory again.
void TForm::Repaint(std::span<const TRect> areas, const TRect& bounds)
{
    const double ratio = picture_.Ratio();
    const TDeviceRect device = Overlap(raster::ToDevice(bounds, ratio), picture_.Area());
    if (device.Empty())
        return;
    deviceAreas_.clear();
    std::transform(areas.begin(), areas.end(), std::back_inserter(deviceAreas_),
                   [ratio](const TRect& area) { return raster::ToDevice(area, ratio); });
    ForEachBand(device, [&](const TDeviceRect& band) {
        TPicture composed(band.Size(), ratio, band.TopLeft());
        raster::FillRect(composed, band, ColorToRGB(color_));
        for (const TGraphicControl* control : graphicControls_)
            if (Intersects(control->BoundsRect(), bounds))
                control->Paint(composed, band);
        raster::Copy(picture_, composed, deviceAreas_);
    });
}

void TForm::ShowChanges()
{
    const std::span<const TRect> changed = picture_.TakeToShow();
    if (!changed.empty())
        window_->ShowChanged(changed);
}

TGraphicControl* TForm::FindGraphicControl(std::string_view name) const
{
    const auto found = std::find_if(graphicControls_.begin(), graphicControls_.end(),
                                    [name](const TGraphicControl* control) { return control->Name() == name; });
    return found == graphicControls_.end() ? nullptr : *found;
}

void TForm::AddGraphicControl(TGraphicControl* control)
{
    graphicControls_.push_back(control);
    Invalidate(control->BoundsRect());
}

void TForm::RemoveGraphicControl(TGraphicControl* control)
{
    std::erase(graphicControls_, control);
}

void TForm::AddTimer(TTimer* timer)
{
    timers_.push_back(timer);
}

void TForm::RemoveTimer(TTimer* timer)
{
    std::erase(timers_, timer);
    std::erase(stood_, timer);
}

void TForm::AddControl(TWinControl* control)
{
    controls_.push_back(control);
}

void TForm::RemoveControl(TWinControl* control)
{
    std::erase(controls_, control);
}

void TForm::ArrangeTabOrder()
{
    std::vector<TWinControl*> stops;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(stops),
                 [](const TWinControl* control) { return control->TabOrder() >= 0; });
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    std::vector<TNativeControl*> natives;
    std::transform(stops.begin(), stops.end(), std::back_inserter(natives),
                   [](TWinControl* control) { return &control->Native(); });
    window_->SetTabOrder(natives);
}

void TForm::NoteCall()
{
    if (!made_)
        ++callsWhileMaking_;
}

void TForm::WindowActivated()
{
    NoteCall();
    RunActivation();
}

void TForm::WindowResized()
{
    NoteCall();
    FitPixelsToClient();
    Dispatch(OnResize);
}

void TForm::BeforeShowing()
{
    NoteCall();
    RepaintInvalidated();
    ShowChanges();
}

bool TForm::KeyPressed(TKey key, TKeyModifiers modifiers)
{
    NoteCall();
    if (modifiers.Alt)
        return false;
    if (modifiers.Control) {
        if (key == TKey::S)
            Dispatch([this] { SavePicture(); });
        else if (key == TKey::C)
            Dispatch([this] { CopyPicture(); });
        return key == TKey::S || key == TKey::C;
    }
    if (key == TKey::P) {
        Dispatch([this] { SetPaused(!paused_); });
        return true;
    }
    // A step is only for a paused form; running, the key is left to others.
    if (key == TKey::L && paused_) {
        Dispatch([this] { StepOnce(); });
        return true;
    }
    return false;
}

void TForm::PictureClicked()
{
    NoteCall();
    Dispatch([this] { SetPaused(!paused_); });
}

void TForm::FitPixelsToClient()
{
    const TSize client = window_->ClientSize();
    const double ratio = window_->PixelRatio();
    const TDeviceSize device = raster::DeviceSize(client, ratio);
    const TPicture& pixels = picture_.Pixels();
    const bool sameRatio = !pixels.Null() && picture_.Ratio() == ratio;
    if (sameRatio && pixels.Size() == device)
        return;
    // What was drawn stays where it was; only the newly uncovered part is repainted.
    picture_.Resize(device, ratio, ColorToRGB(color_));
    if (sameRatio) {
        Invalidate({fittedClient_.Width, 0, client.Width, std::min(fittedClient_.Height, client.Height)});
        Invalidate({0, fittedClient_.Height, client.Width, client.Height});
    } else {
        Invalidate(ClientRect());
    }
    fittedClient_ = client;
}
