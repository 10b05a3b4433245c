// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Canvas.h"

#include "platform/Raster.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Stand-ins with the same metrics for the Windows faces the layouts name.
void InstallFontSubstitutes()
{
    const QStringList sansSerif{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Arial"), sansSerif);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansSerif);
}

// Pixel pictures: text is drawn without antialiasing, like every other canvas operation.
QFont CanvasFont(const TFont& font)
{
    QFont result = ToQFont(font);
    result.setStyleStrategy(QFont::NoAntialias);
    return result;
}

} // namespace

QFont ToQFont(const TFont& font)
{
    static const bool substitutesInstalled = (InstallFontSubstitutes(), true);
    Q_UNUSED(substitutesInstalled);
    QFont result(font.Name);
    result.setPixelSize((font.Size * 96 + 36) / 72);
    result.setBold((font.Style & fsBold) != 0);
    result.setItalic((font.Style & fsItalic) != 0);
    result.setUnderline((font.Style & fsUnderline) != 0);
    result.setStrikeOut((font.Style & fsStrikeOut) != 0);
    return result;
}

size_t qHash(const TCanvas::TextKey& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.fontName, key.size, key.style, key.color, key.background);
}

TCanvas::TCanvas(QImage& pixels)
    : pixels_(pixels)
{
}

void TCanvas::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    const int width = std::max(Pen.Width, 1);
    const int offset = width / 2;
    const qreal ratio = pixels_.devicePixelRatio();
    auto device = [ratio](QPoint p) { return QPoint(raster::ToDevice(p.x(), ratio), raster::ToDevice(p.y(), ratio)); };
    raster::Line(pixels_, device(penPos_), device(to), std::max(raster::ToDevice(width, ratio), 1),
                 raster::ToDevice(offset, ratio), ColorToRGB(Pen.Color));
    drawn_ |= raster::Spanning(penPos_, to).adjusted(-offset, -offset, width - offset, width - offset);
    penPos_ = to;
}

void TCanvas::FillRect(const TRect& rect)
{
    if (Brush.Style == bsClear)
        return;
    const QRect area(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
    raster::FillRect(pixels_, raster::ToDevice(area, pixels_.devicePixelRatio()), ColorToRGB(Brush.Color));
    drawn_ |= area;
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    const qreal ratio = pixels_.devicePixelRatio();
    if (Brush.Style == bsClear) {
        QPainter painter(&pixels_);
        painter.setFont(CanvasFont(Font));
        painter.setPen(QColor::fromRgb(ColorToRGB(Font.Color)));
        const QFontMetrics metrics(painter.font());
        painter.drawText(x, y + metrics.ascent(), text);
        drawn_ |= QRect(x, y, metrics.horizontalAdvance(text), metrics.height());
        return;
    }
    // Text drawn with a solid brush is opaque, so the finished cell can be kept and copied:
    // the same captions are drawn on every tick.
    const TextKey key{text, Font.Name, Font.Size, Font.Style, ColorToRGB(Font.Color), ColorToRGB(Brush.Color), ratio};
    const QImage& sprite = TextSprite(key);
    const QPoint topLeft(raster::ToDevice(x, ratio), raster::ToDevice(y, ratio));
    raster::Blit(pixels_, topLeft, sprite, pixels_.rect());
    drawn_ |= QRect(QPoint(x, y), sprite.deviceIndependentSize().toSize());
}

const QImage& TCanvas::TextSprite(const TextKey& key)
{
    auto found = textSprites_.constFind(key);
    if (found != textSprites_.cend())
        return *found;
    // Captions are few; a canvas fed ever new texts must not grow without bound.
    if (textSprites_.size() >= 64)
        textSprites_.clear();

    const QFont font = CanvasFont({key.fontName, key.size, key.style, 0});
    const QFontMetrics metrics(font);
    const QSize cell(std::max(metrics.horizontalAdvance(key.text), 1), metrics.height());
    QImage sprite((QSizeF(cell) * key.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    sprite.setDevicePixelRatio(key.ratio);
    sprite.fill(key.background);
    QPainter painter(&sprite);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(key.color));
    painter.drawText(0, metrics.ascent(), key.text);
    painter.end();
    return *textSprites_.insert(key, sprite);
}

QRect TCanvas::TakeDrawnArea()
{
    return std::exchange(drawn_, QRect());
}
