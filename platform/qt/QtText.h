// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fonts and text for the Qt front end: the Qt font for a form's font, with stand-ins of the same
// metrics for the Windows faces the layouts name, and the text rasteriser of the contract
// (platform/core/NativeText.h), which draws with QPainter and no antialiasing.
#pragma once

#include "platform/core/Font.h"

#include <QFont>

// The Qt font for a canvas or window font; character height in pixels at 96 per inch.
QFont ToQFont(const TFont& font);
