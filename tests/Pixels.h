// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Colours and pixel scans the tests share: which pixels of a picture have a colour, where they
// lie, how many there are.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <optional>

namespace pixels {

inline constexpr QRgb White = 0xFFFFFFFFu;
inline constexpr QRgb Black = 0xFF000000u;
inline constexpr QRgb Red = 0xFFFF0000u;
inline constexpr QRgb Blue = 0xFF0000FFu;
inline constexpr QRgb Purple = 0xFF800080u;

// The points of area whose pixel is (or, with `matching` false, is not) of color, row by row.
inline QList<QPoint> PixelsOf(const QImage& image, QRgb color, const QRect& area, bool matching = true)
{
    QList<QPoint> found;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((image.pixel(x, y) == color) == matching)
                found.append(QPoint(x, y));
    return found;
}

inline QList<QPoint> PixelsOf(const QImage& image, QRgb color)
{
    return PixelsOf(image, color, image.rect());
}

// Every pixel drawn on a background of one colour.
inline QList<QPoint> PixelsNotOf(const QImage& image, QRgb background)
{
    return PixelsOf(image, background, image.rect(), false);
}

inline qsizetype CountOf(const QImage& image, QRgb color, const QRect& area)
{
    return PixelsOf(image, color, area).size();
}

inline bool HasColorIn(const QImage& image, QRgb color, const QRect& area)
{
    return CountOf(image, color, area) > 0;
}

// The smallest rectangle holding every pixel of color inside area, if there is one.
inline std::optional<QRect> BoundsOf(const QImage& image, QRgb color, const QRect& area)
{
    QRect bounds;
    for (const QPoint& point : PixelsOf(image, color, area))
        bounds |= QRect(point, QSize(1, 1));
    if (bounds.isNull())
        return std::nullopt;
    return bounds;
}

// How many pixels of area differ between two pictures of the same size.
inline int ChangedPixels(const QImage& before, const QImage& after, const QRect& area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    return changed;
}

} // namespace pixels
