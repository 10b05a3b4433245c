// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a finger's press counts as a press of a spin arrow. An arrow drawn 15 pixels wide and 10
// high is hard to hit with a finger, so a front end that takes touch lets each arrow answer in
// the free space around it as well: the upper arrow's box grown up, left and right, the lower
// one's down, left and right, each side by at most TouchReach, but never into the box of another
// control that takes input, never past the middle of the gap to other spin arrows (which grow
// towards it as well), and never out of the client area. Captions take no input: an area may
// lie over one. Logical pixels.
#pragma once

#include "platform/core/Geometry.h"

#include <span>
#include <vector>

inline constexpr int TouchReach = 16;

struct TSpinTouchAreas {
    TRect Up;
    TRect Down;
    bool operator==(const TSpinTouchAreas&) const = default;
};

// The areas of each of `spins` (the boxes of spin arrows, the upper arrow the top half, as
// platform/core/NativeControls.h places them), among the boxes of `others` that take input.
std::vector<TSpinTouchAreas> SpinTouchAreas(std::span<const TRect> spins, std::span<const TRect> others,
                                            const TRect& client);
