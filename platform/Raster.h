// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pixel operations on a form's retained image, in device pixels. Qt's general painter path
// is several times slower for the short solid lines the demos draw on every tick, so these
// write the pixels directly. The image must be in QImage::Format_RGB32.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cmath>

namespace raster {

// Fills the part of rect that lies inside the image.
void FillRect(QImage& image, const QRect& rect, QRgb color);

// A solid line from `from` to `to`, end points included, drawn by moving a square pen of
// penSize pixels, whose top left corner stands penOffset pixels up and left of each point.
void Line(QImage& image, QPoint from, QPoint to, int penSize, int penOffset, QRgb color);

// Copies the sprite's opaque pixels (alpha above half) to the image with its top left corner
// at topLeft, only inside clip.
void Blit(QImage& image, QPoint topLeft, const QImage& sprite, const QRect& clip);

// The smallest rectangle holding both points. (QRect::normalized() would move the edges of a
// rectangle given corner to corner by one pixel.)
QRect Spanning(QPoint a, QPoint b);

// Logical to device pixels: whole logical pixels stay whole device pixels.
inline int ToDevice(int logical, qreal ratio)
{
    return ratio == 1 ? logical : static_cast<int>(std::floor(logical * ratio));
}
QRect ToDevice(const QRect& logical, qreal ratio);

} // namespace raster
