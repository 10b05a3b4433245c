// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Colors.h"

#include <QGuiApplication>
#include <QPalette>

QRgb ColorToRGB(TColor color)
{
    // All bits of the flag must be set; any other value already holds its colour and only gets
    // full alpha.
    if ((color & SystemColorFlag) != SystemColorFlag)
        return 0xFF000000u | color;
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
    case clBtnShadow:
        return palette.color(QPalette::Dark).rgb();
    case clBtnHighlight:
        return palette.color(QPalette::Light).rgb();
    case clBtnFace:
    // System colours not listed here get the button colour.
    default:
        return palette.color(QPalette::Button).rgb();
    }
}
