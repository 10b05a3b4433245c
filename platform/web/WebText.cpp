// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text rasteriser of the contract (platform/core/NativeText.h) in the browser: a 2D canvas
// draws the text in the form's face or its stand-ins, and each pixel is ink where the glyphs
// cover more than half of it, as the desktop draws text without smoothing.

#include "platform/core/NativeText.h"
#include "platform/web/WebPage.h"

#include <string>

TPicture RasteriseText(const TFont& font, std::string_view text, TPixel ink, TPixel background, double ratio)
{
    const std::string string(text);
    const int pixels = PixelHeight(font.Size);
    const int bold = (font.Style & fsBold) != 0;
    const int italic = (font.Style & fsItalic) != 0;
    int size[2] = {1, 1};
    web_text_cell(font.Name.c_str(), pixels, bold, italic, string.c_str(), ratio, size);
    TPicture picture({size[0], size[1]}, ratio);
    web_text_pixels(font.Name.c_str(), pixels, bold, italic, string.c_str(), ratio, ink, background, picture.Bits(),
                    picture.Width(), picture.Height());
    return picture;
}
