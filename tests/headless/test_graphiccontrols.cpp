// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The circle a shape paints, pixel by pixel, for the oscillator's dots and a box wider than
// high: a one-pixel outline round the fill, nothing outside the circle.
#include "platform/core/GraphicControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr TPixel Outline = 0xFF000000u;
constexpr TPixel Fill = 0xFFFF0000u;

// The picture as rows of '#' (outline), 'o' (fill) and '.' (nothing).
std::vector<std::string> Drawn(const TPicture& picture)
{
    std::vector<std::string> rows;
    for (int y = 0; y < picture.Height(); ++y) {
        std::string row;
        for (int x = 0; x < picture.Width(); ++x) {
            const TPixel pixel = picture.Pixel(x, y);
            row += pixel == Outline ? '#' : pixel == Fill ? 'o' : pixel == 0 ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

struct TCircleCase {
    std::string Name;
    TSize Size;
    std::vector<std::string> Circle;
};

TEST(GraphicControls, CircleFillsItsBox)
{
    const std::vector<TCircleCase> cases{
        {"the blue dot, 7 x 7",
         {7, 7},
         {"..###..", ".#ooo#.", "#ooooo#", "#ooooo#", "#ooooo#", ".#ooo#.", "..###.."}},
        {"the red dot, 8 x 8",
         {8, 8},
         {"..####..", ".#oooo#.", "#oooooo#", "#oooooo#", "#oooooo#", "#oooooo#", ".#oooo#.", "..####.."}},
        {"a box 10 x 7, the circle in its middle",
         {10, 7},
         {"...###....", "..#ooo#...", ".#ooooo#..", ".#ooooo#..", ".#ooooo#..", "..#ooo#...", "...###...."}},
    };
    for (const TCircleCase& circle : cases) {
        SCOPED_TRACE(circle.Name);
        EXPECT_EQ(Drawn(CirclePicture(circle.Size, Outline, Fill)), circle.Circle);
    }
}

} // namespace
