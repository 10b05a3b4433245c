// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A font as forms name it: a face, a size in points (12 points is a character height of 16
// pixels at 96 pixels per inch), a style and a colour. The front end finds the face, or a
// stand-in with the same metrics, when it draws text (platform/core/NativeText.h).
#pragma once

#include "platform/core/Colors.h"

#include <string>

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;

struct TFont {
    std::string Name = "Arial";
    int Size = 8; // points
    TFontStyles Style = 0;
    TColor Color = clBlack;
};

// The character height in pixels of a size in points, at 96 pixels per inch.
constexpr int PixelHeight(int points)
{
    return (points * 96 + 36) / 72;
}
