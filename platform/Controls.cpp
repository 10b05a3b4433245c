// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Controls.h"

#include "platform/Form.h"
#include "platform/Raster.h"

#include <QPainter>

#include <algorithm>

TGraphicControl::TGraphicControl(TForm& owner, int left, int top, int width, int height)
    : owner_(owner)
    , bounds_(left, top, width, height)
{
    owner_.AddGraphicControl(this);
}

TGraphicControl::~TGraphicControl()
{
    owner_.RemoveGraphicControl(this);
}

void TGraphicControl::SetLeft(int left)
{
    MoveTo(QPoint(left, bounds_.top()));
}

void TGraphicControl::SetTop(int top)
{
    MoveTo(QPoint(bounds_.left(), top));
}

void TGraphicControl::MoveTo(QPoint topLeft)
{
    if (topLeft == bounds_.topLeft())
        return;
    owner_.Invalidate(bounds_);
    bounds_.moveTopLeft(topLeft);
    owner_.Invalidate(bounds_);
}

void TBevel::Paint(QImage& pixels, const QRect& clip) const
{
    const QRect box = raster::ToDevice(BoundsRect(), pixels.devicePixelRatio());
    const int line = std::max(raster::ToDevice(1, pixels.devicePixelRatio()), 1);
    const QRgb shadow = ColorToRGB(clBtnShadow);
    const QRgb highlight = ColorToRGB(clBtnHighlight);
    raster::FillRect(pixels, QRect(box.left(), box.top(), box.width(), line) & clip, shadow, nullptr);
    raster::FillRect(pixels, QRect(box.left(), box.top(), line, box.height()) & clip, shadow, nullptr);
    raster::FillRect(pixels, QRect(box.left(), box.bottom() - line + 1, box.width(), line) & clip, highlight, nullptr);
    raster::FillRect(pixels, QRect(box.right() - line + 1, box.top(), line, box.height()) & clip, highlight, nullptr);
}

TShape::TShape(TForm& owner, int left, int top, int width, int height, TColor brushColor)
    : TGraphicControl(owner, left, top, width, height)
    , brushColor_(brushColor)
{
}

void TShape::Paint(QImage& pixels, const QRect& clip) const
{
    const qreal ratio = pixels.devicePixelRatio();
    const QPoint topLeft(raster::ToDevice(Left(), ratio), raster::ToDevice(Top(), ratio));
    raster::Blit(pixels, topLeft, Sprite(ratio), clip, nullptr);
}

const QImage& TShape::Sprite(qreal ratio) const
{
    // The circle is drawn once and copied wherever the shape is repainted.
    if (!sprite_.isNull() && sprite_.devicePixelRatio() == ratio)
        return sprite_;
    const int diameter = std::min(Width(), Height());
    QImage circle(Width(), Height(), QImage::Format_ARGB32_Premultiplied);
    circle.fill(Qt::transparent);
    QPainter painter(&circle);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor::fromRgb(ColorToRGB(brushColor_)));
    const int left = (Width() - diameter) / 2;
    const int top = (Height() - diameter) / 2;
    painter.drawEllipse(QRect(left, top, diameter - 1, diameter - 1));
    painter.end();
    // Drawn at device resolution, the one-pixel outline would straddle the box's edge and lose
    // half its width on the left and top; enlarged pixel by pixel, the dot on a denser screen is
    // the same picture as at ratio 1, and as sharp.
    sprite_ = circle.scaled(circle.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    sprite_.setDevicePixelRatio(ratio);
    return sprite_;
}
