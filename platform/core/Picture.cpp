// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Picture.h"

#include <algorithm>
#include <cstring>

// Keeps a picture's pixels as one unbroken run of rows, so filling and comparing treat it as a
// single array, while copying a part goes row by row between pictures of different widths.
TPicture::TPicture(TDeviceSize size, double ratio, TDevicePoint origin)
    : size_{std::max(size.Width, 0), std::max(size.Height, 0)}
    , ratio_(ratio)
    , origin_(origin)
    // Left unset: whoever makes a picture fills or draws all of it first.
    , pixels_(new TPixel[std::size_t(size_.Width) * std::size_t(size_.Height)])
{
}

void TPicture::Fill(TPixel pixel)
{
    FillPixels(pixels_.get(), std::size_t(size_.Width) * std::size_t(size_.Height), pixel);
}

TPicture TPicture::Copy() const
{
    return Copy(Area());
}

TPicture TPicture::Copy(const TDeviceRect& area) const
{
    const TDeviceRect inside = Overlap(area, Area());
    // The copy's origin is the clipped corner, so the same x and y index both pictures below.
    TPicture copy(inside.Size(), ratio_, inside.TopLeft());
    if (inside.Empty())
        return copy;
    for (int y = inside.Top; y < inside.Bottom; ++y)
        std::copy_n(pixels_.get() + Index(inside.Left, y), inside.Width(), copy.pixels_.get() + copy.Index(inside.Left, y));
    return copy;
}

void FillPixels(TPixel* first, std::size_t count, TPixel pixel)
{
    std::size_t done = std::min<std::size_t>(count, 16);
    std::fill_n(first, done, pixel);
    // The filled part doubles each pass: 100 pixels go 16, 32, 64, then a last block of 36. A
    // block is never longer than what is done, so memcpy's ranges do not overlap.
    while (done < count) {
        const std::size_t block = std::min(done, count - done);
        std::memcpy(first + done, first, block * sizeof(TPixel));
        done += block;
    }
}

bool SamePixels(const TPicture& a, const TPicture& b)
{
    // Ratio and origin are not compared.
    if (a.Size() != b.Size())
        return false;
    const std::size_t count = std::size_t(a.Width()) * std::size_t(a.Height());
    return count == 0 || std::equal(a.Bits(), a.Bits() + count, b.Bits());
}
