// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Front-end contract, part 4 of 5: text. The one drawing the core cannot do alone is a text's
// glyphs in a font; the canvas asks the front end for them and keeps the pictures it is given
// (platform/core/Canvas.h). No smoothing: a glyph's pixel is ink or not, as every other pixel
// the canvas draws is one colour or another.
#pragma once

#include "platform/core/Font.h"
#include "platform/core/Picture.h"

#include <string_view>

// The cell of `text` (UTF-8) in `font`'s face, size and style, at `ratio` device pixels to a
// logical one: as wide as the text advances (at least a logical pixel) and as high as the font's
// line, rounded to device pixels; `ink` where a glyph covers a pixel, `background` elsewhere
// (0 for none). The text's top left corner is the cell's.
TPicture RasteriseText(const TFont& font, std::string_view text, TPixel ink, TPixel background, double ratio);
