#include "Raster.h"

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
    const int imageWidth = image.width();
    const int imageHeight = image.height();
    if (imageWidth == 0 || imageHeight == 0)
        return;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();

    auto stamp = [&](int x, int y) {
        const int left = std::max(x - penOffset, 0);
        const int right = std::min(x - penOffset + penSize, imageWidth);
        const int top = std::max(y - penOffset, 0);
        const int bottom = std::min(y - penOffset + penSize, imageHeight);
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

int ToDevice(int logical, qreal ratio)
{
    return static_cast<int>(std::floor(logical * ratio));
}

QRect ToDevice(const QRect& logical, qreal ratio)
{
    const QPoint topLeft(ToDevice(logical.left(), ratio), ToDevice(logical.top(), ratio));
    const QPoint end(ToDevice(logical.left() + logical.width(), ratio),
                     ToDevice(logical.top() + logical.height(), ratio));
    return QRect(topLeft, end - QPoint(1, 1));
}

} // namespace raster
