// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text rasteriser of the contract (platform/core/NativeText.h) with no font at all: each
// character a box of ink, its inside hatched by the character's code, a little wider when bold
// and leaning when italic. The same text gives the same pixels on every machine, another text
// other pixels, and the cell keeps the contract's size rules, which is what the core's use of
// text depends on; how a face looks is each real front end's.

#include "platform/core/NativeText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The code points of UTF-8 text; a byte that starts none counts as one of its own.
std::vector<char32_t> CodePoints(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t i = 1; i < length && at + i < text.size(); ++i)
            point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        points.push_back(point);
        at += length;
    }
    return points;
}

} // namespace

TPicture RasteriseText(const TFont& font, std::string_view text, TPixel ink, TPixel background, double ratio)
{
    const int pixelHeight = PixelHeight(font.Size);
    const bool bold = (font.Style & fsBold) != 0;
    const bool italic = (font.Style & fsItalic) != 0;
    const double advance = pixelHeight * (bold ? 0.6 : 0.5);
    const std::vector<char32_t> points = CodePoints(text);
    const double logicalWidth = std::max(1.0, std::ceil(advance * static_cast<double>(points.size())));
    const double lineHeight = std::ceil(pixelHeight * 1.15);
    TPicture cell({std::max(1, static_cast<int>(std::lround(logicalWidth * ratio))),
                   std::max(1, static_cast<int>(std::lround(lineHeight * ratio)))},
                  ratio);
    cell.Fill(background);
    const int top = static_cast<int>(std::lround(lineHeight * 0.2 * ratio));
    const int bottom = static_cast<int>(std::lround(pixelHeight * 0.95 * ratio));
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i] == U' ')
            continue;
        const int left = static_cast<int>(std::lround(advance * static_cast<double>(i) * ratio)) + 1;
        const int right = static_cast<int>(std::lround(advance * static_cast<double>(i + 1) * ratio)) - 1;
        for (int y = top; y < std::min(bottom, cell.Height()); ++y) {
            const int lean = italic ? (bottom - y) / 4 : 0;
            for (int x = left + lean; x < std::min(right + lean, cell.Width()); ++x) {
                const bool edge = y == top || y == bottom - 1 || x == left + lean || x == right + lean - 1;
                if (edge || (x + y * 3 + static_cast<int>(points[i])) % 5 == 0)
                    cell.SetPixel(x, y, ink);
            }
        }
    }
    return cell;
}
