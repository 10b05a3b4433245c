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

// The same text, looked at first by where it is kept: a caption drawn on every tick comes from
// the same literal each time.
bool SameText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

bool TCanvas::TextKey::operator==(const TextKey& other) const
{
    return size == other.size && style == other.style && color == other.color && background == other.background
        && ratio == other.ratio && SameText(text, other.text) && SameText(fontName, other.fontName);
}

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

TCanvas::TCanvas(QImage& pixels)
    : pixels_(pixels)
{
}

void TCanvas::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

template <class Draw>
void TCanvas::RedrawChanged(TChanges::Moment& drawn, const QRect& area, Draw&& draw)
{
    changes_.ChangedSince(drawn, area, draw);
    drawn = changes_.Now();
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    const qreal ratio = pixels_.devicePixelRatio();
    auto device = [ratio](QPoint p) { return QPoint(raster::ToDevice(p.x(), ratio), raster::ToDevice(p.y(), ratio)); };
    const raster::PenSquare pen = raster::DevicePen(Pen.Width, ratio);
    if (const auto swept = raster::Swept(device(penPos_), device(to), pen))
        Fill(*swept, ColorToRGB(Pen.Color));
    else
        raster::Line(pixels_, device(penPos_), device(to), pen, ColorToRGB(Pen.Color), &changes_);
    penPos_ = to;
}

void TCanvas::FillRect(const TRect& rect)
{
    if (Brush.Style == bsClear)
        return;
    const QRect area(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
    Fill(raster::ToDevice(area, pixels_.devicePixelRatio()), ColorToRGB(Brush.Color));
}

void TCanvas::Fill(const QRect& device, QRgb color)
{
    auto fill = [this, color](const QRect& clip) { raster::FillRect(pixels_, clip, color, &changes_); };
    auto repeated = std::find_if(repeatedFills_.begin(), repeatedFills_.end(), [&](const RepeatedFill& earlier) {
        return earlier.area == device && earlier.color == color;
    });
    if (repeated != repeatedFills_.end()) {
        RedrawChanged(repeated->filled, device, fill);
        return;
    }
    fill(device);
    // The last few fills are remembered: a picture drawn tick after tick repeats them.
    if (repeatedFills_.size() >= 16)
        repeatedFills_.erase(std::min_element(repeatedFills_.begin(), repeatedFills_.end(),
                                              [](const RepeatedFill& a, const RepeatedFill& b) { return a.filled < b.filled; }));
    repeatedFills_.push_back({device, color, changes_.Now()});
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    const qreal ratio = pixels_.devicePixelRatio();
    if (Brush.Style == bsClear) {
        QPainter painter(&pixels_);
        painter.translate(-QPointF(pixels_.offset()) / ratio);
        painter.setFont(CanvasFont(Font));
        painter.setPen(QColor::fromRgb(ColorToRGB(Font.Color)));
        const QFontMetrics metrics(painter.font());
        painter.drawText(x, y + metrics.ascent(), text);
        // The painter does not say which pixels it changed: the whole cell counts.
        TChangeRecord(&changes_).Add(raster::ToDevice(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), ratio)
                                     & raster::Area(pixels_));
        return;
    }
    // Text drawn with a solid brush is opaque, so the finished cell can be kept and copied:
    // the same captions are drawn on every tick, mostly where they already stand, and are then
    // copied again only where something changed the picture since.
    const TextKey key{Font.Size, Font.Style, ColorToRGB(Font.Color), ColorToRGB(Brush.Color), ratio, text, Font.Name};
    TextSprite& sprite = SpriteFor(key);
    const QPoint topLeft(raster::ToDevice(x, ratio), raster::ToDevice(y, ratio));
    const QRect cell(topLeft, sprite.image.size());
    auto placed = std::find_if(sprite.placements.begin(), sprite.placements.end(),
                               [topLeft](const TextSprite::Placement& placement) { return placement.topLeft == topLeft; });
    if (placed == sprite.placements.end()) {
        raster::Blit(pixels_, topLeft, sprite.image, cell, &changes_);
        // A text drawn at ever new places is remembered at the last few.
        if (sprite.placements.size() >= 8)
            sprite.placements.erase(sprite.placements.begin());
        sprite.placements.push_back({topLeft, changes_.Now()});
        return;
    }
    RedrawChanged(placed->copied, cell,
                  [&](const QRect& clip) { raster::Blit(pixels_, topLeft, sprite.image, clip, &changes_); });
}

TCanvas::TextSprite& TCanvas::SpriteFor(const TextKey& key)
{
    // Captions are few: a search through them is quicker than hashing their texts.
    auto found = std::find_if(textSprites_.begin(), textSprites_.end(),
                              [&key](const TextSprite& sprite) { return sprite.key == key; });
    if (found != textSprites_.end())
        return *found;
    // A canvas fed ever new texts must not grow without bound.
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
    textSprites_.push_back({key, sprite, {}});
    return textSprites_.back();
}
