// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Colors.h"

#include "platform/core/NativeApplication.h"

TPixel ColorToRGB(TColor color)
{
    return IsSystemColor(color) ? Opaque(SystemColorRGB(color)) : Opaque(color);
}
