// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Raster.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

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
    const QRect drawn = Canvas.TakeDrawnArea();
    if (!drawn.isEmpty())
        update(drawn);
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
    invalid_ += area & QRect(QPoint(0, 0), size());
}

void TForm::RepaintInvalidated()
{
    if (invalid_.isEmpty())
        return;
    const QRegion region = std::exchange(invalid_, QRegion());
    const qreal ratio = pixels_.devicePixelRatio();
    const QRgb background = ColorToRGB(color_);
    for (const QRect& area : region) {
        const QRect device = raster::ToDevice(area, ratio);
        raster::FillRect(pixels_, device, background);
        for (const TGraphicControl* control : graphicControls_)
            if (control->BoundsRect().intersects(area))
                control->Paint(pixels_, device);
    }
    update(region);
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
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), pixels_);
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SettleOuterSize();
    FitPixelsToClient();
    RepaintInvalidated();
}

void TForm::FitPixelsToClient()
{
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize = (QSizeF(size()) * ratio).toSize();
    if (pixels_.size() == deviceSize && pixels_.devicePixelRatio() == ratio)
        return;
    // What was drawn stays where it was; only the newly uncovered part is repainted.
    QImage resized(deviceSize, QImage::Format_RGB32);
    resized.setDevicePixelRatio(ratio);
    resized.fill(ColorToRGB(color_));
    QRegion uncovered(rect());
    if (!pixels_.isNull() && pixels_.devicePixelRatio() == ratio) {
        QPainter painter(&resized);
        painter.drawImage(QPoint(0, 0), pixels_);
        uncovered -= QRect(QPoint(0, 0), pixels_.deviceIndependentSize().toSize());
    }
    pixels_ = std::move(resized);
    invalid_ += uncovered;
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
