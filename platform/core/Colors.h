// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours the demos name, as 0xRRGGBB. A system colour carries the flag in the top byte
// and is asked of the front end each time it is used (platform/core/NativeApplication.h).
#pragma once

#include "platform/core/Picture.h"

#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0xFF0000;
constexpr TColor clBlue = 0x0000FF;
constexpr TColor clPurple = 0x800080;

constexpr TColor SystemColorFlag = 0xFF000000;
constexpr TColor clBtnFace = SystemColorFlag | 1;
constexpr TColor clBtnShadow = SystemColorFlag | 2;
constexpr TColor clBtnHighlight = SystemColorFlag | 3;

constexpr bool IsSystemColor(TColor color)
{
    return (color & SystemColorFlag) == SystemColorFlag;
}

// The opaque pixel of a colour, system colours resolved.
TPixel ColorToRGB(TColor color);
