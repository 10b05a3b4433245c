// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Raster.h"

#include "platform/PixelRows.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace raster {

namespace {

// Gives `count` pixels from (x, y) the values wanted(i), where they are not 0, writing only
// those that change and recording their span.
template <class Wanted>
void WriteSpan(QRgb* pixels, int x, int y, int count, Wanted&& wanted, TChangeRecord& record)
{
    // The leading pixels that need no change are passed over first, so a row already as wanted
    // touches neither the picture nor the record.
    int i = 0;
    for (; i < count; ++i) {
        const QRgb value = wanted(i);
        if (value != 0 && pixels[i] != value)
            break;
    }
    if (i == count)
        return;
    // Called while the row's old pixels still stand. The last change is not known yet, so the
    // range runs to the end of the span; Row() below gives the exact one.
    record.BeforeChanging(y, x + i, x + count - 1);
    const int first = i;
    int last = i;
    // Starts again at the pixel that stopped the first loop, so wanted(i) is asked twice there and
    // must give the same answer.
    for (; i < count; ++i) {
        const QRgb value = wanted(i);
        if (value == 0 || pixels[i] == value)
            continue;
        pixels[i] = value;
        last = i;
    }
    record.Row(y, x + first, x + last);
}

// A sprite's pixel as it is copied: opaque where its alpha is above half, else not at all.
QRgb Opaque(QRgb pixel)
{
    // Alpha 128 becomes fully opaque with its colour bits unchanged; alpha 127 becomes 0, which
    // the writers take as "leave this pixel alone".
    return qAlpha(pixel) > 127 ? pixel | 0xFF000000u : 0u;
}

} // namespace

void FillRect(QImage& image, const QRect& rect, QRgb color, TChanges* changes)
{
    const QRect area = Overlap(rect, Area(image));
    if (area.isEmpty())
        return;
    const PixelRows<QRgb> rows(image);
    // Without a record the pixels are overwritten uncompared, even with colour 0; with one,
    // WriteSpan skips a colour of 0.
    if (!changes) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::fill_n(rows.At(area.left(), y), area.width(), color);
        return;
    }
    TChangeRecord record(changes, image);
    for (int y = area.top(); y <= area.bottom(); ++y)
        WriteSpan(rows.At(area.left(), y), area.left(), y, area.width(), [color](int) { return color; }, record);
}

// Width 3 at ratio 1.5 gives size 4 and offset 1: one pixel before the point, two after it. Widths
// below 1 count as 1.
PenSquare DevicePen(int logicalWidth, qreal ratio)
{
    const int width = std::max(logicalWidth, 1);
    return {std::max(ToDevice(width, ratio), 1), ToDevice(width / 2, ratio)};
}

std::optional<QRect> Swept(QPoint from, QPoint to, PenSquare pen)
{
    if (from.x() != to.x() && from.y() != to.y())
        return std::nullopt;
    // The pixels the square covers right of and below its point: size 4 and offset 1 leave 2, so a
    // line from x = 10 to 20 sweeps 9 to 22.
    const int reach = pen.size - 1 - pen.offset;
    return Spanning(from, to).adjusted(-pen.offset, -pen.offset, reach, reach);
}

void Line(QImage& image, QPoint from, QPoint to, PenSquare pen, QRgb color, TChanges* changes)
{
    const QRect area = Area(image);
    const PixelRows<QRgb> rows(image);
    TChangeRecord record(changes, image);
    WalkLine(from, to, [&](int x, int y) {
        // Clipped point by point, as the line may leave the image and return. Neighbouring stamps
        // overlap, but pixels already in the colour are not written again.
        const QRect stamp = Overlap(QRect(x - pen.offset, y - pen.offset, pen.size, pen.size), area);
        for (int row = stamp.top(); row <= stamp.bottom(); ++row)
            WriteSpan(rows.At(stamp.left(), row), stamp.left(), row, stamp.width(), [color](int) { return color; }, record);
    });
}

void Blit(QImage& image, QPoint topLeft, const QImage& sprite, const QRect& clip, TChanges* changes)
{
    const QRect area = Overlap(Overlap(QRect(topLeft, sprite.size()), clip), Area(image));
    if (area.isEmpty())
        return;
    const PixelRows<QRgb> rows(image);
    const PixelRows<const QRgb> source(sprite);
    TChangeRecord record(changes, image);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Clipping on the left or top moves the start inside the sprite: placed at x = 10 and
        // clipped to 13, it is read from its column 3.
        const QRgb* from = source.At(area.left() - topLeft.x(), y - topLeft.y());
        QRgb* to = rows.At(area.left(), y);
        if (!changes) {
            for (int i = 0; i < area.width(); ++i)
                if (const QRgb value = Opaque(from[i]))
                    to[i] = value;
            continue;
        }
        WriteSpan(to, area.left(), y, area.width(), [from](int i) { return Opaque(from[i]); }, record);
    }
}

void Copy(QImage& image, const QImage& source, std::span<const QRect> areas, TChanges* changes)
{
    const QRect reach = Overlap(Area(source), Area(image));
    // Only limits the rows walked; the gaps between areas are left out row by row below.
    const QRect bounds = std::accumulate(areas.begin(), areas.end(), QRect(),
                                         [&reach](const QRect& sum, const QRect& area) { return sum | Overlap(area, reach); });
    if (bounds.isEmpty())
        return;
    const PixelRows<QRgb> rows(image);
    const PixelRows<const QRgb> from(source);
    TChangeRecord record(changes);
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        // The row's spans of the areas, joined where they overlap or touch: the areas of moved
        // controls overlap, and their shared pixels are copied once.
        int left = std::numeric_limits<int>::max();
        int right = std::numeric_limits<int>::min();
        auto copySpan = [&] {
            if (left <= right)
                WriteSpan(rows.At(left, y), left, y, right - left + 1, [row = from.At(left, y)](int i) { return row[i]; }, record);
        };
        for (const QRect& area : areas) {
            const QRect part = Overlap(area, reach);
            if (part.isEmpty() || y < part.top() || y > part.bottom())
                continue;
            // The first part always comes here, and copySpan ignores the empty starting span.
            // After 10 to 19, a part starting at 20 is joined; one starting at 21 has the old span
            // copied first.
            if (part.left() > right + 1 || part.right() < left - 1) {
                copySpan();
                left = part.left();
                right = part.right();
            } else {
                left = std::min(left, part.left());
                right = std::max(right, part.right());
            }
        }
        // The span gathered last has had no later part to push it out.
        copySpan();
    }
}

QRect Spanning(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QRect ToDevice(const QRect& logical, qreal ratio)
{
    const QPoint topLeft(ToDevice(logical.left(), ratio), ToDevice(logical.top(), ratio));
    // The end is rounded from the logical edge, not from the width, so adjoining rectangles still
    // meet: at ratio 1.5, logical columns 0 and 1 become device columns 0 and 1 to 2.
    const QPoint end(ToDevice(logical.left() + logical.width(), ratio),
                     ToDevice(logical.top() + logical.height(), ratio));
    return QRect(topLeft, end - QPoint(1, 1));
}

} // namespace raster
