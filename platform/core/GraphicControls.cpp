// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/GraphicControls.h"

#include "platform/core/Form.h"
#include "platform/core/Raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

TGraphicControl::TGraphicControl(TForm& owner, std::string name, const TRect& bounds)
    : owner_(owner)
    , name_(std::move(name))
    , bounds_(bounds)
{
    owner_.AddGraphicControl(this);
}

TGraphicControl::~TGraphicControl()
{
    owner_.RemoveGraphicControl(this);
}

void TGraphicControl::SetLeft(int left)
{
    MoveTo({left, bounds_.Top});
}

void TGraphicControl::SetTop(int top)
{
    MoveTo({bounds_.Left, top});
}

void TGraphicControl::MoveTo(TPoint topLeft)
{
    if (topLeft == bounds_.TopLeft())
        return;
    owner_.Invalidate(bounds_);
    bounds_ = RectAt(topLeft, bounds_.Size());
    owner_.Invalidate(bounds_);
}

void TBevel::Paint(TPicture& composed, const TDeviceRect& clip) const
{
    const double ratio = composed.Ratio();
    const TDeviceRect box = raster::ToDevice(BoundsRect(), ratio);
    const int line = std::max(raster::ToDevice(1, ratio), 1);
    const TPixel shadow = ColorToRGB(clBtnShadow);
    const TPixel highlight = ColorToRGB(clBtnHighlight);
    raster::FillRect(composed, Overlap({box.Left, box.Top, box.Right, box.Top + line}, clip), shadow);
    raster::FillRect(composed, Overlap({box.Left, box.Top, box.Left + line, box.Bottom}, clip), shadow);
    raster::FillRect(composed, Overlap({box.Left, box.Bottom - line, box.Right, box.Bottom}, clip), highlight);
    raster::FillRect(composed, Overlap({box.Right - line, box.Top, box.Right, box.Bottom}, clip), highlight);
}

TShape::TShape(TForm& owner, std::string name, const TRect& bounds, TColor brushColor)
    : TGraphicControl(owner, std::move(name), bounds)
    , brushColor_(brushColor)
{
}

void TShape::Paint(TPicture& composed, const TDeviceRect& clip) const
{
    // The box the form repaints when the shape moves: the circle fills it, and nothing beyond.
    const TDeviceRect box = raster::ToDevice(BoundsRect(), composed.Ratio());
    raster::Blit(composed, box.TopLeft(), Sprite(composed.Ratio(), box.Size()), Overlap(box, clip));
}

const TPicture& TShape::Sprite(double ratio, TDeviceSize size) const
{
    // The circle is drawn once for each size it takes and copied wherever the shape is
    // repainted. Where a logical pixel is a fraction of device pixels, a box is one pixel wider
    // or higher at some places than at others: a few sizes at most.
    const auto made = std::find_if(sprites_.begin(), sprites_.end(), [&](const TPicture& sprite) {
        return sprite.Ratio() == ratio && sprite.Size() == size;
    });
    if (made != sprites_.end())
        return *made;
    if (sprites_.size() >= 4)
        sprites_.erase(sprites_.begin());
    const TPicture circle = CirclePicture(BoundsRect().Size(), ColorToRGB(clBlack), ColorToRGB(brushColor_));
    // Drawn at device resolution, the one-pixel outline would be thinner than the dot's edge on
    // the desktop; enlarged pixel by pixel, the dot on a denser screen is the same picture as at
    // ratio 1, and as sharp.
    TPicture& sprite = sprites_.emplace_back(size, ratio);
    for (int y = 0; y < size.Height; ++y)
        for (int x = 0; x < size.Width; ++x)
            sprite.SetPixel(x, y, circle.Pixel(x * circle.Width() / size.Width, y * circle.Height() / size.Height));
    return sprite;
}

TPicture CirclePicture(TSize size, TPixel outline, TPixel fill)
{
    TPicture circle({size.Width, size.Height}, 1);
    circle.Fill(0);
    const int diameter = std::min(size.Width, size.Height);
    const int left = (size.Width - diameter) / 2;
    const int top = (size.Height - diameter) / 2;
    // In half pixels from the circle's centre, so that every distance is a whole number.
    auto inside = [diameter](int x, int y) {
        if (x < 0 || y < 0 || x >= diameter || y >= diameter)
            return false;
        const int dx = 2 * x + 1 - diameter;
        const int dy = 2 * y + 1 - diameter;
        return dx * dx + dy * dy <= diameter * diameter;
    };
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            circle.SetPixel(left + x, top + y, edge ? outline : fill);
        }
    }
    return circle;
}
