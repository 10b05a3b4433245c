// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface of a form: a pen, a brush, a font and a current position over the form's
// recorded picture. Coordinates are logical pixels of the client area, origin top left; the
// picture holds device pixels, and whole logical pixels stay whole device pixels. No smoothing:
// these are pixel pictures whose coordinates the tests check. The demos draw the same lines and
// captions at the same places on every tick: a fill, a horizontal or vertical line or a text
// drawn again exactly as before is redrawn only where something changed the picture since.
#pragma once

#include "platform/core/Changes.h"
#include "platform/core/Colors.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/core/Picture.h"
#include "platform/core/RecordedPicture.h"

#include <string>
#include <string_view>
#include <vector>

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

class TCanvas {
public:
    explicit TCanvas(TRecordedPicture& picture);

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y);
    // A line from the current position to (x, y), both ends drawn; (x, y) becomes current.
    void LineTo(int x, int y);
    // The rectangle's right and bottom edges are not filled.
    void FillRect(const TRect& rect);
    // Text (UTF-8) with its top left corner at (x, y); with a solid brush each character cell
    // is filled with the brush colour first.
    void TextOut(int x, int y, std::string_view text);

    TPoint PenPos() const { return penPos_; }

    // The picture drawn on, with the record of what changed in it.
    TRecordedPicture& Picture() { return picture_; }
    const TRecordedPicture& Picture() const { return picture_; }

private:
    // What makes a text's cell; the cheap fields first, so that most keys differ early.
    struct TextKey {
        int size;
        TFontStyles style;
        TPixel color;
        TPixel background;
        double ratio;
        std::string text;
        std::string fontName;
        bool Matches(const TFont& font, TPixel ink, TPixel paper, double pixelRatio, std::string_view drawn) const;
    };

    // A text's finished cell, and where it was copied to and when.
    struct TextSprite {
        TextKey key;
        TPicture image;
        struct Placement {
            TDevicePoint topLeft;
            TChanges::Moment copied;
        };
        std::vector<Placement> placements;
    };

    // A rectangle of one colour as last drawn.
    struct RepeatedFill {
        TDeviceRect area;
        TPixel color;
        TChanges::Moment filled;
    };

    TextSprite& SpriteFor(std::string_view text, TPixel ink, TPixel background);
    void Fill(const TDeviceRect& device, TPixel color);
    // Calls draw(clip) for the parts of `area` that changed since `drawn`, which becomes now.
    template <class Draw>
    void RedrawChanged(TChanges::Moment& drawn, const TDeviceRect& area, Draw&& draw);

    TRecordedPicture& picture_;
    TPoint penPos_;
    std::vector<TextSprite> textSprites_;
    std::vector<RepeatedFill> repeatedFills_;
};
