// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Canvas.h"

#include "platform/core/NativeText.h"
#include "platform/core/Raster.h"

#include <algorithm>

bool TCanvas::TextKey::Matches(const TFont& font, TPixel ink, TPixel paper, double pixelRatio, std::string_view drawn) const
{
    return size == font.Size && style == font.Style && color == ink && background == paper && ratio == pixelRatio
        && text == drawn && fontName == font.Name;
}

TCanvas::TCanvas(TRecordedPicture& picture)
    : picture_(picture)
{
}

void TCanvas::MoveTo(int x, int y)
{
    penPos_ = {x, y};
}

template <class Draw>
void TCanvas::RedrawChanged(TChanges::Moment& drawn, const TDeviceRect& area, Draw&& draw)
{
    picture_.Changes().ChangedSince(drawn, area, draw);
    drawn = picture_.Changes().Now();
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint to{x, y};
    const double ratio = picture_.Ratio();
    const TDevicePoint from = raster::ToDevice(penPos_, ratio);
    const TDevicePoint end = raster::ToDevice(to, ratio);
    const raster::TPenSquare pen = raster::DevicePen(Pen.Width, ratio);
    if (const auto swept = raster::Swept(from, end, pen))
        Fill(*swept, ColorToRGB(Pen.Color));
    else
        raster::Line(picture_, from, end, pen, ColorToRGB(Pen.Color));
    penPos_ = to;
}

void TCanvas::FillRect(const TRect& rect)
{
    if (Brush.Style == bsClear)
        return;
    Fill(raster::ToDevice(rect, picture_.Ratio()), ColorToRGB(Brush.Color));
}

void TCanvas::Fill(const TDeviceRect& device, TPixel color)
{
    auto fill = [this, color](const TDeviceRect& clip) { raster::FillRect(picture_, clip, color); };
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
    repeatedFills_.push_back({device, color, picture_.Changes().Now()});
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    const double ratio = picture_.Ratio();
    const TDevicePoint topLeft = raster::ToDevice(TPoint{x, y}, ratio);
    const TPixel ink = ColorToRGB(Font.Color);
    if (Brush.Style == bsClear) {
        // What shows through the cell changes from place to place: the glyphs are copied alone.
        const TextSprite& sprite = SpriteFor(text, ink, 0);
        raster::Blit(picture_, topLeft, sprite.image, RectAt(topLeft, sprite.image.Size()));
        return;
    }
    // Text drawn with a solid brush is opaque, so the finished cell can be kept and copied:
    // the same captions are drawn on every tick, mostly where they already stand, and are then
    // copied again only where something changed the picture since.
    TextSprite& sprite = SpriteFor(text, ink, ColorToRGB(Brush.Color));
    const TDeviceRect cell = RectAt(topLeft, sprite.image.Size());
    auto placed = std::find_if(sprite.placements.begin(), sprite.placements.end(),
                               [topLeft](const TextSprite::Placement& placement) { return placement.topLeft == topLeft; });
    if (placed == sprite.placements.end()) {
        raster::Blit(picture_, topLeft, sprite.image, cell);
        // A text drawn at ever new places is remembered at the last few.
        if (sprite.placements.size() >= 8)
            sprite.placements.erase(sprite.placements.begin());
        sprite.placements.push_back({topLeft, picture_.Changes().Now()});
        return;
    }
    RedrawChanged(placed->copied, cell,
                  [&](const TDeviceRect& clip) { raster::Blit(picture_, topLeft, sprite.image, clip); });
}

TCanvas::TextSprite& TCanvas::SpriteFor(std::string_view text, TPixel ink, TPixel background)
{
    const double ratio = picture_.Ratio();
    // Captions are few: a search through them is quicker than hashing their texts.
    auto found = std::find_if(textSprites_.begin(), textSprites_.end(), [&](const TextSprite& sprite) {
        return sprite.key.Matches(Font, ink, background, ratio, text);
    });
    if (found != textSprites_.end())
        return *found;
    // A canvas fed ever new texts must not grow without bound.
    if (textSprites_.size() >= 64)
        textSprites_.clear();
    TextKey key{Font.Size, Font.Style, ink, background, ratio, std::string(text), Font.Name};
    textSprites_.push_back({std::move(key), RasteriseText(Font, text, ink, background, ratio), {}});
    return textSprites_.back();
}
