// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture: rows of 32-bit pixels 0xAARRGGBB, premultiplied, in device pixels. This is the
// layout Qt's windows keep theirs in (QImage::Format_ARGB32_Premultiplied) and a Windows DIB
// has, so a front end shows a picture without converting it (the Qt one wraps the very memory
// in a QImage); a browser's RGBA ImageData is converted only where it is shown.
//
// A picture may stand for a part of a larger one (a repainted area, a plot's background): its
// Origin is where its top left pixel lies in the larger one, and the drawing routines take the
// larger one's coordinates. Ratio is its device pixels to a logical pixel. A picture is moved,
// never copied by accident: Copy() says so.
#pragma once

#include "platform/core/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using TPixel = std::uint32_t;

constexpr TPixel Opaque(std::uint32_t rgb)
{
    return 0xFF000000u | rgb;
}

class TPicture {
public:
    TPicture() = default;
    TPicture(TDeviceSize size, double ratio, TDevicePoint origin = {});

    int Width() const { return size_.Width; }
    int Height() const { return size_.Height; }
    TDeviceSize Size() const { return size_; }
    bool Null() const { return !pixels_; }
    // Pixels from one row to the next.
    std::ptrdiff_t Stride() const { return size_.Width; }
    double Ratio() const { return ratio_; }
    TDevicePoint Origin() const { return origin_; }
    // The pixels it holds, in the coordinates of what it stands for.
    TDeviceRect Area() const { return RectAt(origin_, size_); }

    const TPixel* Bits() const { return pixels_.get(); }
    TPixel* Bits() { return pixels_.get(); }
    // The pixel at x, y of what it stands for, which must be one of its own.
    TPixel Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    void SetPixel(int x, int y, TPixel pixel) { pixels_[Index(x, y)] = pixel; }

    void Fill(TPixel pixel);
    TPicture Copy() const;
    // The part inside `area`, with its origin there.
    TPicture Copy(const TDeviceRect& area) const;

private:
    std::size_t Index(int x, int y) const
    {
        return std::size_t(y - origin_.Y) * std::size_t(size_.Width) + std::size_t(x - origin_.X);
    }

    TDeviceSize size_;
    double ratio_ = 1;
    TDevicePoint origin_;
    std::unique_ptr<TPixel[]> pixels_;
};

// The same size and the same pixels.
bool SamePixels(const TPicture& a, const TPicture& b);

// Gives `count` pixels from `first` the value `pixel`: a few one by one, the rest copied from
// those in doubling blocks, which become the machine's own block copies (WebAssembly's too,
// where a loop runs slowly until the browser has optimised it).
void FillPixels(TPixel* first, std::size_t count, TPixel pixel);

// A picture's rows by the coordinates of what it stands for, each row reached without a call:
// the drawing routines walk pictures pixel by pixel, row and column. TPixelRows<TPixel> writes
// a picture, TPixelRows<const TPixel> only reads one.
template <class Pixel>
class TPixelRows {
public:
    TPixelRows() = default;
    template <class Picture>
    explicit TPixelRows(Picture& picture)
        : bits_(picture.Bits())
        , stride_(picture.Stride())
        , area_(picture.Area())
    {
    }

    Pixel* At(int x, int y) const { return bits_ + std::ptrdiff_t(y - area_.Top) * stride_ + (x - area_.Left); }
    std::ptrdiff_t Stride() const { return stride_; }
    const TDeviceRect& Area() const { return area_; }

private:
    Pixel* bits_ = nullptr;
    std::ptrdiff_t stride_ = 0;
    TDeviceRect area_;
};
