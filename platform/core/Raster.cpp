// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Raster.h"

#include <algorithm>
#include <cmath>

namespace raster {

namespace {

// Gives `count` pixels from (x, y) the values wanted(i), where they are not 0, writing only
// those that change and recording their span.
template <class Wanted>
void WriteSpan(TPixel* pixels, int x, int y, int count, Wanted&& wanted, TChangeRecord& record)
{
    // Looks for the first pixel that changes before touching the record, so that a span already as
    // wanted copies no tiles and records nothing.
    int i = 0;
    for (; i < count; ++i) {
        const TPixel value = wanted(i);
        if (value != 0 && pixels[i] != value)
            break;
    }
    if (i == count)
        return;
    // Must come before the first write, while the pixels are still the old ones. The last change
    // is not known yet, so the rest of the span is announced.
    record.BeforeChanging(y, x + i, x + count);
    const int first = i;
    int last = i;
    // Starts again at the pixel found above, so wanted(i) is asked twice there and must give the
    // same value both times.
    for (; i < count; ++i) {
        const TPixel value = wanted(i);
        if (value == 0 || pixels[i] == value)
            continue;
        pixels[i] = value;
        last = i;
    }
    // One span from the first change to the last, with unchanged pixels between them included:
    // changes at i = 1 and 3 from x = 10 record 11 up to 14.
    record.Row(y, x + first, x + last + 1);
}

// A sprite's pixel as it is copied: opaque where its alpha is above half, else not at all.
TPixel OpaquePart(TPixel pixel)
{
    // Alpha is the top byte. Setting it to 0xFF keeps an opaque black pixel from being 0, which
    // callers take as nothing to write.
    return (pixel >> 24) > 127 ? pixel | 0xFF000000u : 0u;
}

} // namespace

void FillRect(TPicture& picture, const TDeviceRect& rect, TPixel color)
{
    const TDeviceRect area = Overlap(rect, picture.Area());
    if (area.Empty())
        return;
    const TPixelRows<TPixel> rows(picture);
    for (int y = area.Top; y < area.Bottom; ++y)
        FillPixels(rows.At(area.Left, y), std::size_t(area.Width()), color);
}

// A colour of 0 changes nothing here, as WriteSpan skips that value.
void FillRect(TRecordedPicture& picture, const TDeviceRect& rect, TPixel color)
{
    const TDeviceRect area = Overlap(rect, picture.Area());
    if (area.Empty())
        return;
    TChangeRecord record(picture, TChangeRecord::MayBeUndone);
    for (int y = area.Top; y < area.Bottom; ++y)
        WriteSpan(record.Rows().At(area.Left, y), area.Left, y, area.Width(), [color](int) { return color; }, record);
}

TPenSquare DevicePen(int logicalWidth, double ratio)
{
    const int width = std::max(logicalWidth, 1);
    // The size stays at least 1 however small the ratio. Width 3 at ratio 1.5 gives size 4 (4.5
    // rounded down) and offset 1, from 3 / 2 in whole numbers.
    return {std::max(ToDevice(width, ratio), 1), ToDevice(width / 2, ratio)};
}

std::optional<TDeviceRect> Swept(TDevicePoint from, TDevicePoint to, TPenSquare pen)
{
    if (from.X != to.X && from.Y != to.Y)
        return std::nullopt;
    const TDeviceRect line = Spanning(from, to);
    // How far the square extends right of and below its point: size 4 and offset 1 give 2, so a
    // point at x = 10 covers 9 to 12.
    const int reach = pen.size - 1 - pen.offset;
    return TDeviceRect{line.Left - pen.offset, line.Top - pen.offset, line.Right + reach, line.Bottom + reach};
}

void Line(TRecordedPicture& picture, TDevicePoint from, TDevicePoint to, TPenSquare pen, TPixel color)
{
    const TDeviceRect area = picture.Area();
    TChangeRecord record(picture, TChangeRecord::MayBeUndone);
    // Stamps of neighbouring points overlap when the pen is wider than a pixel; WriteSpan finds
    // the shared pixels already coloured and passes over them. Each stamp is clipped on its own,
    // so the line may start or end outside the picture.
    WalkLine(from, to, [&](int x, int y) {
        const int left = x - pen.offset;
        const int top = y - pen.offset;
        const TDeviceRect stamp = Overlap(TDeviceRect{left, top, left + pen.size, top + pen.size}, area);
        for (int row = stamp.Top; row < stamp.Bottom; ++row)
            WriteSpan(record.Rows().At(stamp.Left, row), stamp.Left, row, stamp.Width(), [color](int) { return color; },
                      record);
    });
}

void Blit(TPicture& picture, TDevicePoint topLeft, const TPicture& sprite, const TDeviceRect& clip)
{
    const TDeviceRect area = Overlap(Overlap(RectAt(topLeft, sprite.Size()), clip), picture.Area());
    if (area.Empty())
        return;
    const TPixelRows<TPixel> rows(picture);
    const TPixelRows<const TPixel> source(sprite);
    for (int y = area.Top; y < area.Bottom; ++y) {
        // Back to the sprite's own coordinates: with topLeft.X = -3 and an area cut off at x = 0,
        // reading starts at sprite column 3.
        const TPixel* from = source.At(area.Left - topLeft.X, y - topLeft.Y);
        TPixel* to = rows.At(area.Left, y);
        for (int i = 0; i < area.Width(); ++i)
            if (const TPixel value = OpaquePart(from[i]))
                to[i] = value;
    }
}

void Blit(TRecordedPicture& picture, TDevicePoint topLeft, const TPicture& sprite, const TDeviceRect& clip)
{
    const TDeviceRect area = Overlap(Overlap(RectAt(topLeft, sprite.Size()), clip), picture.Area());
    if (area.Empty())
        return;
    const TPixelRows<const TPixel> source(sprite);
    TChangeRecord record(picture, TChangeRecord::MayBeUndone);
    for (int y = area.Top; y < area.Bottom; ++y) {
        const TPixel* from = source.At(area.Left - topLeft.X, y - topLeft.Y);
        WriteSpan(record.Rows().At(area.Left, y), area.Left, y, area.Width(), [from](int i) { return OpaquePart(from[i]); },
                  record);
    }
}

void Copy(TRecordedPicture& picture, const TPicture& source, std::span<const TDeviceRect> areas)
{
    // Both pictures are addressed by the same coordinates, so only where they overlap can be
    // copied.
    const TDeviceRect reach = Overlap(source.Area(), picture.Area());
    TDeviceRect bounds;
    for (const TDeviceRect& area : areas)
        bounds = Union(bounds, Overlap(area, reach));
    if (bounds.Empty())
        return;
    const TPixelRows<const TPixel> from(source);
    // Final, as nothing is drawn over these pixels before they are shown: no tiles are copied for
    // a comparison.
    TChangeRecord record(picture, TChangeRecord::Final);
    for (int y = bounds.Top; y < bounds.Bottom; ++y) {
        // The row's spans of the areas, joined where they overlap or touch: the areas of moved
        // controls overlap, and their shared pixels are copied once.
        TSpan span;
        auto copySpan = [&] {
            if (!span.Empty())
                WriteSpan(record.Rows().At(span.First, y), span.First, y, span.Length(),
                          [row = from.At(span.First, y)](int i) { return row[i]; }, record);
        };
        for (const TDeviceRect& area : areas) {
            const TDeviceRect part = Overlap(area, reach);
            if (part.Empty() || y < part.Top || y >= part.Bottom)
                continue;
            // Spans are half-open, so 2 up to 6 and 6 up to 9 join, while one starting at 10 first
            // sends the gathered span off. An area is compared with the current span only; one
            // that comes back to pixels copied earlier finds them equal and writes nothing.
            if (span.Empty() || part.Left > span.End || part.Right < span.First) {
                copySpan();
                span = Columns(part);
            } else {
                span = Union(span, Columns(part));
            }
        }
        // The last span gathered has no successor to send it off.
        copySpan();
    }
}

TDeviceSize DeviceSize(TSize logical, double ratio)
{
    // To the nearest, halves away from zero: 101 at ratio 1.5 gives 152, where ToDevice gives 151.
    auto rounded = [ratio](int length) { return static_cast<int>(std::lround(length * ratio)); };
    return {rounded(logical.Width), rounded(logical.Height)};
}

} // namespace raster
