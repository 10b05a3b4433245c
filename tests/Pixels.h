// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Colours and pixel scans the tests share: which pixels of a picture have a colour, where they
// lie, how many there are. Pictures are the platform's own; points and rectangles are Qt's,
// which Qt Test's tables and messages know.
#pragma once

#include "platform/core/Picture.h"

#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

namespace pixels {

inline constexpr TPixel White = 0xFFFFFFFFu;
inline constexpr TPixel Black = 0xFF000000u;
inline constexpr TPixel Red = 0xFFFF0000u;
inline constexpr TPixel Blue = 0xFF0000FFu;
inline constexpr TPixel Purple = 0xFF800080u;

// Rectangles from the platform's convention (right and bottom exclusive) to Qt's and back.
template <class Space>
QRect ToQRect(const TRectIn<Space>& rect)
{
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

inline TDeviceRect ToDeviceRect(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// A picture is read through two functions, found for its type where it is used: PixelAt(picture,
// x, y) and AreaOf(picture), the pixels it holds. Here for the platform's pictures; the end-to-end
// tests add them for Qt's images of windows (tests/EndToEnd.h).
inline TPixel PixelAt(const TPicture& picture, int x, int y)
{
    return picture.Pixel(x, y);
}

inline QRect AreaOf(const TPicture& picture)
{
    return ToQRect(picture.Area());
}

// The points of area whose pixel is (or, with `matching` false, is not) of color, row by row.
template <class Picture>
QList<QPoint> PixelsOf(const Picture& picture, TPixel color, const QRect& area, bool matching = true)
{
    QList<QPoint> found;
    const QRect inside = area & AreaOf(picture);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((PixelAt(picture, x, y) == color) == matching)
                found.append(QPoint(x, y));
    return found;
}

template <class Picture>
QList<QPoint> PixelsOf(const Picture& picture, TPixel color)
{
    return PixelsOf(picture, color, AreaOf(picture));
}

// Every pixel drawn on a background of one colour.
template <class Picture>
QList<QPoint> PixelsNotOf(const Picture& picture, TPixel background)
{
    return PixelsOf(picture, background, AreaOf(picture), false);
}

template <class Picture>
qsizetype CountOf(const Picture& picture, TPixel color, const QRect& area)
{
    return PixelsOf(picture, color, area).size();
}

template <class Picture>
bool HasColorIn(const Picture& picture, TPixel color, const QRect& area)
{
    return CountOf(picture, color, area) > 0;
}

// The smallest rectangle holding every pixel of color inside area, if there is one.
template <class Picture>
std::optional<QRect> BoundsOf(const Picture& picture, TPixel color, const QRect& area)
{
    QRect bounds;
    for (const QPoint& point : PixelsOf(picture, color, area))
        bounds |= QRect(point, QSize(1, 1));
    if (bounds.isNull())
        return std::nullopt;
    return bounds;
}

// How many pixels of area differ between two pictures of the same size.
template <class Picture>
int ChangedPixels(const Picture& before, const Picture& after, const QRect& area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            changed += PixelAt(before, x, y) != PixelAt(after, x, y);
    return changed;
}

} // namespace pixels
