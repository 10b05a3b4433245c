// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace raster {

namespace {

QRgb* Row(QImage& image, int y)
{
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

} // namespace

void FillRect(QImage& image, const QRect& rect, QRgb color)
{
    const QRect area = rect & image.rect();
    if (area.isEmpty())
        return;
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(Row(image, y) + area.left(), area.width(), color);
}

void Line(QImage& image, QPoint from, QPoint to, int penSize, int penOffset, QRgb color)
{
    // A horizontal or vertical line sweeps a rectangle: frames and axes are drawn as fills.
    if (from.x() == to.x() || from.y() == to.y()) {
        const QRect swept = Spanning(from, to);
        FillRect(image, swept.adjusted(-penOffset, -penOffset, penSize - 1 - penOffset, penSize - 1 - penOffset), color);
        return;
    }

    const QRect reach = Spanning(from, to).adjusted(-penOffset, -penOffset, penSize - penOffset, penSize - penOffset);
    const bool inside = image.rect().contains(reach);
    const int imageWidth = image.width();
    const int imageHeight = image.height();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();

    auto stamp = [&](int x, int y) {
        int left = x - penOffset;
        int right = left + penSize;
        int top = y - penOffset;
        int bottom = top + penSize;
        if (!inside) {
            left = std::max(left, 0);
            right = std::min(right, imageWidth);
            top = std::max(top, 0);
            bottom = std::min(bottom, imageHeight);
        }
        for (int row = top; row < bottom; ++row) {
            auto* pixels = reinterpret_cast<QRgb*>(bits + row * stride);
            for (int column = left; column < right; ++column)
                pixels[column] = color;
        }
    };

    // Bresenham's line: one step along the major axis each pass, error term in whole numbers.
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int stepX = x < to.x() ? 1 : -1;
    const int stepY = y < to.y() ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        stamp(x, y);
        if (x == to.x() && y == to.y())
            break;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void Blit(QImage& image, QPoint topLeft, const QImage& sprite, const QRect& clip)
{
    const QRect area = QRect(topLeft, sprite.size()) & clip & image.rect();
    if (area.isEmpty())
        return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(sprite.constScanLine(y - topLeft.y()));
        QRgb* target = Row(image, y);
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = source[x - topLeft.x()];
            if (qAlpha(pixel) > 127)
                target[x] = pixel | 0xFF000000u;
        }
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
    const QPoint end(ToDevice(logical.left() + logical.width(), ratio),
                     ToDevice(logical.top() + logical.height(), ratio));
    return QRect(topLeft, end - QPoint(1, 1));
}

} // namespace raster
