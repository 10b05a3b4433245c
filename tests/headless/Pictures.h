// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Colours and pixel scans the headless tests share, in the core's own points and rectangles
// (right and bottom exclusive), and how GoogleTest prints those in a failure's message.
#pragma once

#include "platform/core/Picture.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <span>
#include <vector>

namespace pictures {

inline constexpr TPixel White = 0xFFFFFFFFu;
inline constexpr TPixel Black = 0xFF000000u;
inline constexpr TPixel Red = 0xFFFF0000u;
inline constexpr TPixel Blue = 0xFF0000FFu;
inline constexpr TPixel Purple = 0xFF800080u;

// The points of the picture whose pixel is (or, with `matching` false, is not) of color, row by
// row, in the coordinates of what it stands for (a part copied keeps its origin).
inline std::vector<TDevicePoint> PixelsOf(const TPicture& picture, TPixel color, bool matching = true)
{
    std::vector<TDevicePoint> found;
    const TDeviceRect area = picture.Area();
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if ((picture.Pixel(x, y) == color) == matching)
                found.push_back({x, y});
    return found;
}

// Every pixel drawn on a background of one colour.
inline std::vector<TDevicePoint> PixelsNotOf(const TPicture& picture, TPixel background)
{
    return PixelsOf(picture, background, false);
}

// The smallest rectangle holding every pixel of color, if there is one.
inline std::optional<TDeviceRect> BoundsOf(const TPicture& picture, TPixel color)
{
    const std::vector<TDevicePoint> found = PixelsOf(picture, color);
    if (found.empty())
        return std::nullopt;
    TDeviceRect bounds = TDeviceRect::NoneYet();
    for (const TDevicePoint& point : found)
        bounds = Including(bounds, Spanning(point, point));
    return bounds;
}

// Whether one of the rectangles a picture handed to be shown holds the pixel (x, y).
inline bool Covers(std::span<const TRect> shown, int x, int y)
{
    return std::any_of(shown.begin(), shown.end(), [x, y](const TRect& rect) { return rect.Contains({x, y}); });
}

} // namespace pictures

// Found by GoogleTest through the types' namespace, the global one.
template <class Space>
void PrintTo(const TPointIn<Space>& point, std::ostream* out)
{
    *out << '(' << point.X << ", " << point.Y << ')';
}

template <class Space>
void PrintTo(const TSizeIn<Space>& size, std::ostream* out)
{
    *out << size.Width << " x " << size.Height;
}

template <class Space>
void PrintTo(const TRectIn<Space>& rect, std::ostream* out)
{
    *out << "[" << rect.Left << ", " << rect.Top << " to " << rect.Right << ", " << rect.Bottom << ")";
}

inline void PrintTo(const TSpan& span, std::ostream* out)
{
    *out << "[" << span.First << ", " << span.End << ")";
}
