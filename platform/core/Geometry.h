// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Points, sizes and rectangles in whole pixels, in one of two spaces: logical pixels, which
// forms, controls and the canvas are laid out and draw in, and device pixels, which a picture
// holds (logical pixels times the screen's pixel ratio). Each space has types of its own, so a
// logical rectangle is never taken for a device one: ToDevice (platform/core/Raster.h) is the
// one way across.
//
// One convention for every rectangle, the one FillRect takes: Left and Top inclusive, Right and
// Bottom exclusive, so Width() is Right - Left, and a rectangle with no width or no height is
// empty. A span of rows or columns (TSpan) follows it too: First inclusive, End exclusive.
#pragma once

#include <algorithm>
#include <limits>

struct LogicalPixels;
struct DevicePixels;

template <class Space>
struct TPointIn {
    int X = 0;
    int Y = 0;
    constexpr bool operator==(const TPointIn&) const = default;
};

template <class Space>
struct TSizeIn {
    int Width = 0;
    int Height = 0;
    constexpr bool Empty() const { return Width <= 0 || Height <= 0; }
    constexpr bool operator==(const TSizeIn&) const = default;
};

template <class Space>
struct TRectIn {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool Empty() const { return Right <= Left || Bottom <= Top; }
    constexpr TPointIn<Space> TopLeft() const { return {Left, Top}; }
    constexpr TSizeIn<Space> Size() const { return {Width(), Height()}; }
    constexpr bool Contains(TPointIn<Space> point) const
    {
        return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom;
    }
    constexpr bool operator==(const TRectIn&) const = default;

    // The empty rectangle a bounding box is gathered into with Including(): its edges lie
    // beyond any pixel's, so the smaller Left and Top and the larger Right and Bottom are those
    // of the pixels added.
    static constexpr TRectIn NoneYet()
    {
        return {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                std::numeric_limits<int>::min()};
    }
};

// The box grown to hold `added`; the box must be NoneYet() or not empty, `added` not empty. A
// Union without its tests of emptiness, for where boxes are gathered pixel by pixel.
template <class Space>
constexpr TRectIn<Space> Including(const TRectIn<Space>& box, const TRectIn<Space>& added)
{
    return {std::min(box.Left, added.Left), std::min(box.Top, added.Top), std::max(box.Right, added.Right),
            std::max(box.Bottom, added.Bottom)};
}

// The forms' own names.
using TPoint = TPointIn<LogicalPixels>;
using TSize = TSizeIn<LogicalPixels>;
using TRect = TRectIn<LogicalPixels>;
using TDevicePoint = TPointIn<DevicePixels>;
using TDeviceSize = TSizeIn<DevicePixels>;
using TDeviceRect = TRectIn<DevicePixels>;

// A rectangle by its top left corner and its size, as a layout gives a control's place.
constexpr TRect Bounds(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

template <class Space>
constexpr TRectIn<Space> RectAt(TPointIn<Space> topLeft, TSizeIn<Space> size)
{
    return {topLeft.X, topLeft.Y, topLeft.X + size.Width, topLeft.Y + size.Height};
}

// The part two rectangles share; empty when they do not meet.
template <class Space>
constexpr TRectIn<Space> Overlap(const TRectIn<Space>& a, const TRectIn<Space>& b)
{
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

template <class Space>
constexpr bool Intersects(const TRectIn<Space>& a, const TRectIn<Space>& b)
{
    return !Overlap(a, b).Empty();
}

// The smallest rectangle holding both; an empty one adds nothing.
template <class Space>
constexpr TRectIn<Space> Union(const TRectIn<Space>& a, const TRectIn<Space>& b)
{
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

template <class Space>
constexpr TRectIn<Space> Moved(const TRectIn<Space>& rect, int dx, int dy)
{
    return {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
}

// The rectangle with `margin` more pixels on every side.
template <class Space>
constexpr TRectIn<Space> Grown(const TRectIn<Space>& rect, int margin)
{
    return {rect.Left - margin, rect.Top - margin, rect.Right + margin, rect.Bottom + margin};
}

// The smallest rectangle holding the pixels at both points.
template <class Space>
constexpr TRectIn<Space> Spanning(TPointIn<Space> a, TPointIn<Space> b)
{
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X) + 1, std::max(a.Y, b.Y) + 1};
}

// The most pixels a band of rows holds where a large area is worked through a band at a time,
// so that the scratch memory it takes stays small whatever the window's size.
inline constexpr int BandPixels = 1 << 16;

// Calls `visit` with the bands of whole rows `area` is cut into, top to bottom: each of at most
// BandPixels pixels, or of one row where a row holds more.
template <class Space, class Visit>
void ForEachBand(const TRectIn<Space>& area, Visit&& visit)
{
    if (area.Empty())
        return;
    const int rows = std::max(1, BandPixels / area.Width());
    for (int top = area.Top; top < area.Bottom; top += rows)
        visit(TRectIn<Space>{area.Left, top, area.Right, std::min(top + rows, area.Bottom)});
}

// Whole numbers from First up to End, End not included: the rows of one column, say.
struct TSpan {
    int First = 0;
    int End = 0;

    constexpr bool Empty() const { return End <= First; }
    constexpr int Length() const { return End - First; }
    constexpr bool Contains(int value) const { return value >= First && value < End; }
    constexpr bool operator==(const TSpan&) const = default;

    // The empty span values are gathered into with Including(): its First lies above and its
    // End below any value, so the smaller First and the larger End are those of the values added.
    static constexpr TSpan NoneYet() { return {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}; }
};

// The span grown to hold `value`; the span must be NoneYet() or not empty.
constexpr TSpan Including(TSpan span, int value)
{
    return {std::min(span.First, value), std::max(span.End, value + 1)};
}

// The same for all the values of `added`, which must be NoneYet() or not empty.
constexpr TSpan Including(TSpan span, TSpan added)
{
    return {std::min(span.First, added.First), std::max(span.End, added.End)};
}

constexpr TSpan Overlap(TSpan a, TSpan b)
{
    return {std::max(a.First, b.First), std::min(a.End, b.End)};
}

constexpr TSpan Union(TSpan a, TSpan b)
{
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    return {std::min(a.First, b.First), std::max(a.End, b.End)};
}

template <class Space>
constexpr TSpan Columns(const TRectIn<Space>& rect)
{
    return {rect.Left, rect.Right};
}

template <class Space>
constexpr TSpan Rows(const TRectIn<Space>& rect)
{
    return {rect.Top, rect.Bottom};
}
