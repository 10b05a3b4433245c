// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Raster.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Opaque pixels in the format Qt's windows keep theirs in on X11 and Wayland, so that showing
// them is a plain copy, not a conversion.
constexpr QImage::Format PictureFormat = QImage::Format_ARGB32_Premultiplied;

} // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent)
    , Canvas(pixels_)
{
    // Every pixel comes from the retained image, so Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitPixelsToClient();
}

int TForm::Width() const
{
    return frameGeometry().width();
}

int TForm::Height() const
{
    return frameGeometry().height();
}

void TForm::SetDesignPlace(const TBounds& place)
{
    designOuterSize_ = QSize(place.Width, place.Height);
    outerSizeSettled_ = false;
    move(place.Left, place.Top);
    resize(designOuterSize_);
    FitPixelsToClient();
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    // The canvas brush starts in the window's colour, so text cells blend into the window.
    Canvas.Brush.Color = color;
    Invalidate(rect());
}

void TForm::SetFont(const TFont& font)
{
    setFont(ToQFont(font));
    Canvas.Font = font;
}

void TForm::Dispatch(const std::function<void()>& handler)
{
    if (handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            TApplication::HandleException(error);
        }
    }
    RepaintInvalidated();
    ShowChanges();
}

void TForm::RunCreation()
{
    Dispatch(OnCreate);
}

void TForm::RunActivation()
{
    if (activated_)
        return;
    activated_ = true;
    Dispatch(OnActivate);
}

void TForm::Invalidate(const QRect& area)
{
    const QRect inside = area & QRect(QPoint(0, 0), size());
    if (!inside.isEmpty())
        invalid_.push_back(inside);
}

void TForm::RepaintInvalidated()
{
    std::swap(invalid_, repainting_);
    invalid_.clear();
    // Areas that overlap (where a control left and where it entered) are composed together:
    // each group is gathered at the front of what is left.
    for (auto rest = repainting_.begin(); rest != repainting_.end();) {
        QRect bounds = *rest;
        auto groupEnd = rest + 1;
        for (bool grown = true; grown;) {
            grown = false;
            for (auto area = groupEnd; area != repainting_.end(); ++area) {
                if (!area->intersects(bounds))
                    continue;
                bounds |= *area;
                std::iter_swap(area, groupEnd++);
                grown = true;
            }
        }
        Repaint(std::span<const QRect>(rest, groupEnd), bounds);
        rest = groupEnd;
    }
    repainting_.clear();
}

// The areas are composed apart, in the window colour with the controls over it, then copied
// over: a pixel that ends as it was is not written, nor shown again, even where the window
// colour and a control both fall on it.
void TForm::Repaint(std::span<const QRect> areas, const QRect& bounds)
{
    const qreal ratio = pixels_.devicePixelRatio();
    const QRect device = raster::ToDevice(bounds, ratio) & raster::Area(pixels_);
    if (device.isEmpty())
        return;
    // Made anew each time: kept, it would hold on to the largest area a resize ever uncovered.
    QImage composed(device.size(), PictureFormat);
    composed.setDevicePixelRatio(ratio);
    composed.setOffset(device.topLeft());
    raster::FillRect(composed, device, ColorToRGB(color_), nullptr);
    for (const TGraphicControl* control : graphicControls_)
        if (control->BoundsRect().intersects(bounds))
            control->Paint(composed, device);
    if (ratio != 1) {
        deviceAreas_.clear();
        std::transform(areas.begin(), areas.end(), std::back_inserter(deviceAreas_),
                       [ratio](const QRect& area) { return raster::ToDevice(area, ratio); });
        areas = deviceAreas_;
    }
    raster::Copy(pixels_, composed, areas, &Canvas.Changes());
}

void TForm::ShowChanges()
{
    const QRegion changed = Canvas.Changes().TakeToShow(pixels_);
    if (!changed.isEmpty())
        update(changed);
}

TGraphicControl* TForm::FindGraphicControl(const QString& name) const
{
    const auto found = std::find_if(graphicControls_.begin(), graphicControls_.end(),
                                    [&name](const TGraphicControl* control) { return control->Name() == name; });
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

bool TForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        RunActivation();
        break;
    case QEvent::Show:
    case QEvent::Move:
        SettleOuterSize();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TForm::paintEvent(QPaintEvent* event)
{
    RepaintInvalidated();
    ShowChanges();
    QPainter painter(this);
    // The picture is opaque, and in the window's own format: copied, not blended. Qt copies an
    // image straight, row by row, only when clipped to a rectangle, so each rectangle of the
    // region is drawn on its own.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& area : event->region()) {
        painter.setClipRect(area);
        painter.drawImage(QPoint(0, 0), pixels_);
    }
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SettleOuterSize();
    FitPixelsToClient();
    RepaintInvalidated();
    ShowChanges();
}

void TForm::FitPixelsToClient()
{
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize = (QSizeF(size()) * ratio).toSize();
    if (pixels_.size() == deviceSize && pixels_.devicePixelRatio() == ratio)
        return;
    // What was drawn stays where it was; only the newly uncovered part is repainted.
    QImage resized(deviceSize, PictureFormat);
    resized.setDevicePixelRatio(ratio);
    resized.fill(ColorToRGB(color_));
    QRegion uncovered(rect());
    if (!pixels_.isNull() && pixels_.devicePixelRatio() == ratio) {
        QPainter painter(&resized);
        painter.drawImage(QPoint(0, 0), pixels_);
        uncovered -= QRect(QPoint(0, 0), pixels_.deviceIndependentSize().toSize());
    }
    pixels_ = std::move(resized);
    // The uncovered part changed without being drawn on: whatever was kept there is gone.
    Canvas.Changes().PictureRemade();
    TChangeRecord record(&Canvas.Changes());
    for (const QRect& area : uncovered) {
        Invalidate(area);
        record.Add(raster::ToDevice(area, ratio));
    }
}

void TForm::SettleOuterSize()
{
    if (outerSizeSettled_ || designOuterSize_.isEmpty() || !isVisible())
        return;
    const QRect outer = frameGeometry();
    const QRect client = geometry();
    const QMargins frame(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                         outer.bottom() - client.bottom());
    // A window manager's frame has a border or a caption on the left or top. With no window
    // manager, X reports margins only on the right and bottom, of any sign, while another client
    // resizes the window: the difference between the old size and the new, not a frame.
    if ((frame.left() <= 0 && frame.top() <= 0) || frame.right() < 0 || frame.bottom() < 0)
        return;
    const QSize clientSize = designOuterSize_.shrunkBy(frame);
    if (clientSize.isEmpty())
        return;
    outerSizeSettled_ = true;
    resize(clientSize);
}
