// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A rectangle by its top left corner and its size, in whole pixels: a window's place on the
// screen, frame included, or a panel's place in a window. No Qt here, so that anything that
// must find a window on the screen can include it.
#pragma once

struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TBounds&) const = default;
};
