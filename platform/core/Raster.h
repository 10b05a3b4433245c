// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pixel operations in device pixels, on a form's recorded picture or on a picture of one's own
// that no one is shown (where a repainted area is composed, a sprite). A toolkit's general
// painter is several times slower for the short solid lines the demos draw on every tick, so
// these write the pixels directly; and on a recorded picture they write a pixel only where its
// value changes, recording it, so that only what changed is shown again. Pictures hold opaque
// pixels; a sprite's pixels count where their alpha is above half. The routines take the
// coordinates of what a picture stands for (its Origin) and write only where it lies.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Picture.h"
#include "platform/core/RecordedPicture.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>

namespace raster {

// Fills the part of rect that lies inside the picture.
void FillRect(TPicture& picture, const TDeviceRect& rect, TPixel color);
void FillRect(TRecordedPicture& picture, const TDeviceRect& rect, TPixel color);

// The square a pen of width w stamps on each point of a line: `size` pixels a side, its top
// left corner `offset` pixels up and left of the point.
struct TPenSquare {
    int size = 1;
    int offset = 0;
    bool operator==(const TPenSquare&) const = default;
};
TPenSquare DevicePen(int logicalWidth, double ratio);

// A solid line from `from` to `to`, end points included, drawn by moving the pen's square
// along it. A horizontal or vertical one is quicker drawn as the fill of what it sweeps.
void Line(TRecordedPicture& picture, TDevicePoint from, TDevicePoint to, TPenSquare pen, TPixel color);

// The rectangle a horizontal or vertical line sweeps, the same pixels Line draws; none for a
// slanted one.
std::optional<TDeviceRect> Swept(TDevicePoint from, TDevicePoint to, TPenSquare pen);

// Copies the sprite's opaque pixels (alpha above half) to the picture with its top left corner
// at topLeft, only inside clip.
void Blit(TPicture& picture, TDevicePoint topLeft, const TPicture& sprite, const TDeviceRect& clip);
void Blit(TRecordedPicture& picture, TDevicePoint topLeft, const TPicture& sprite, const TDeviceRect& clip);

// Copies the part of the picture `source` stands for onto the picture, only inside the areas,
// which may overlap: each pixel once. The last drawing of those pixels before they are shown,
// which nothing undoes.
void Copy(TRecordedPicture& picture, const TPicture& source, std::span<const TDeviceRect> areas);

// The points of Bresenham's line from `from` to `to`, both included, in order: one step along
// the major axis each time, so that no two neighbours are more than one pixel apart in x or y.
template <class Visit>
void WalkLine(TDevicePoint from, TDevicePoint to, Visit&& visit)
{
    int x = from.X;
    int y = from.Y;
    const int dx = std::abs(to.X - x);
    const int dy = -std::abs(to.Y - y);
    const int stepX = x < to.X ? 1 : -1;
    const int stepY = y < to.Y ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        visit(x, y);
        if (x == to.X && y == to.Y)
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

// Logical to device pixels: whole logical pixels stay whole device pixels.
inline int ToDevice(int logical, double ratio)
{
    return ratio == 1 ? logical : static_cast<int>(std::floor(logical * ratio));
}
inline TDevicePoint ToDevice(TPoint logical, double ratio)
{
    return {ToDevice(logical.X, ratio), ToDevice(logical.Y, ratio)};
}
inline TDeviceRect ToDevice(const TRect& logical, double ratio)
{
    return {ToDevice(logical.Left, ratio), ToDevice(logical.Top, ratio), ToDevice(logical.Right, ratio),
            ToDevice(logical.Bottom, ratio)};
}
// Every device pixel a logical rectangle touches: its edges rounded outward. What changed in
// a picture is shown so, and a front end that zooms places its rectangles so.
inline TDeviceRect Covering(const TRect& logical, double ratio)
{
    if (ratio == 1)
        return {logical.Left, logical.Top, logical.Right, logical.Bottom};
    auto up = [ratio](int edge) { return static_cast<int>(std::ceil(edge * ratio)); };
    return {ToDevice(logical.Left, ratio), ToDevice(logical.Top, ratio), up(logical.Right), up(logical.Bottom)};
}
// The device size of a window of `logical` size: rounded, as toolkits size their surfaces.
TDeviceSize DeviceSize(TSize logical, double ratio);

} // namespace raster
