// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pixel operations on a form's retained picture, in device pixels. Qt's general painter path
// is several times slower for the short solid lines the demos draw on every tick, so these
// write the pixels directly; and they write a pixel only where its value changes, recording it
// in `changes`, so that only what changed is shown again (none for a scratch picture that is
// not shown). Images hold 32 opaque bits a pixel: QImage::Format_RGB32, or
// Format_ARGB32_Premultiplied, whose opaque pixels are the same. An image whose offset() is set
// stands for that part of the picture: the routines take picture coordinates and write only
// where the image lies.
#pragma once

#include "platform/Changes.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>

namespace raster {

// The part of the picture an image stands for.
inline QRect Area(const QImage& image)
{
    return QRect(image.offset(), image.size());
}

// Fills the part of rect that lies inside the image.
void FillRect(QImage& image, const QRect& rect, QRgb color, TChanges* changes);

// The square a pen of width w stamps on each point of a line: `size` pixels a side, its top
// left corner `offset` pixels up and left of the point.
struct PenSquare {
    int size = 1;
    int offset = 0;
    bool operator==(const PenSquare&) const = default;
};
PenSquare DevicePen(int logicalWidth, qreal ratio);

// A solid line from `from` to `to`, end points included, drawn by moving the pen's square
// along it. A horizontal or vertical one is quicker drawn as the fill of what it sweeps.
void Line(QImage& image, QPoint from, QPoint to, PenSquare pen, QRgb color, TChanges* changes);

// The rectangle a horizontal or vertical line sweeps, the same pixels Line draws; none for a
// slanted one.
std::optional<QRect> Swept(QPoint from, QPoint to, PenSquare pen);

// Copies the sprite's opaque pixels (alpha above half) to the image with its top left corner
// at topLeft, only inside clip.
void Blit(QImage& image, QPoint topLeft, const QImage& sprite, const QRect& clip, TChanges* changes);

// Copies the part of the picture `source` stands for onto the image, only inside the areas,
// which may overlap: each pixel once. The last drawing of those pixels before they are shown,
// which nothing undoes.
void Copy(QImage& image, const QImage& source, std::span<const QRect> areas, TChanges* changes);

// The points of Bresenham's line from `from` to `to`, both included, in order: one step along
// the major axis each time, so that no two neighbours are more than one pixel apart in x or y.
template <class Visit>
void WalkLine(QPoint from, QPoint to, Visit&& visit)
{
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int stepX = x < to.x() ? 1 : -1;
    const int stepY = y < to.y() ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        visit(x, y);
        if (x == to.x() && y == to.y())
            break;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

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
