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
#include <QStringList>

#include <algorithm>
#include <cmath>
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

// Where the frame of a panel (`panel` in logical pixels, drawn with a pen of width 2) is not
// exactly the pen's block of black at `ratio`, in a picture whose top left corner is `origin`:
// across each side, along its middle clear of the corners and the curves, the pen's device
// pixels (floor(2 x ratio) of them, reaching floor(ratio) before the edge) are black and those on
// either side are not. At most a few, named.
template <class Picture>
QStringList PanelFrameFaults(const Picture& picture, const QRect& panel, double ratio, QPoint origin = {})
{
    QStringList faults;
    auto device = [ratio](int logical) { return static_cast<int>(std::floor(logical * ratio)); };
    const int size = std::max(device(2), 1);
    auto check = [&](const QString& side, int at, int alongFrom, int alongTo, bool vertical) {
        const int first = device(at) - device(1);
        for (int along = device(alongFrom); along < device(alongTo) && faults.size() < 5; ++along) {
            for (int across = first - 1; across <= first + size; ++across) {
                const int x = (vertical ? across : along) + origin.x();
                const int y = (vertical ? along : across) + origin.y();
                const bool inPen = across >= first && across < first + size;
                if ((PixelAt(picture, x, y) == Black) != inPen)
                    faults.append(QStringLiteral("%1 side at (%2, %3)").arg(side).arg(x).arg(y));
            }
        }
    };
    const int right = panel.x() + panel.width();
    const int bottom = panel.y() + panel.height();
    check(QStringLiteral("left"), panel.x(), panel.y() + 20, bottom - 20, true);
    check(QStringLiteral("right"), right, panel.y() + 20, bottom - 20, true);
    // The right part of the panel, where the packets have not come in the first ticks.
    check(QStringLiteral("top"), panel.y(), panel.x() + 200, right - 20, false);
    check(QStringLiteral("bottom"), bottom, panel.x() + 200, right - 20, false);
    return faults;
}

} // namespace pixels
