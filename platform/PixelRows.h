// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An image's pixels by picture coordinates (its offset() is its top left), each row reached
// without a call into Qt: the drawing routines walk pictures pixel by pixel, row and column.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace raster {

// PixelRows<QRgb> writes an image, PixelRows<const QRgb> only reads one.
template <class Pixel>
class PixelRows {
public:
    PixelRows() = default;
    template <class Image>
    explicit PixelRows(Image& image)
        : bits_(reinterpret_cast<Pixel*>(Bits(image)))
        , stride_(image.bytesPerLine() / qsizetype(sizeof(Pixel)))
        , area_(image.offset(), image.size())
    {
    }

    Pixel* At(int x, int y) const { return bits_ + qsizetype(y - area_.top()) * stride_ + (x - area_.left()); }
    // How far apart, in pixels, one row's pixel is from the next row's.
    qsizetype Stride() const { return stride_; }
    // The pixels the image holds.
    const QRect& Area() const { return area_; }

private:
    static uchar* Bits(QImage& image) { return image.bits(); }
    static const uchar* Bits(const QImage& image) { return image.constBits(); }

    Pixel* bits_ = nullptr;
    qsizetype stride_ = 0;
    QRect area_;
};

} // namespace raster
