// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/TouchAreas.h"

#include <algorithm>

namespace {

enum class TSide { Left, Top, Right, Bottom };

// The strip of `by` pixels beyond the side of `box`.
TRect Beyond(const TRect& box, TSide side, int by)
{
    switch (side) {
    case TSide::Left:
        return {box.Left - by, box.Top, box.Left, box.Bottom};
    case TSide::Top:
        return {box.Left, box.Top - by, box.Right, box.Top};
    case TSide::Right:
        return {box.Right, box.Top, box.Right + by, box.Bottom};
    case TSide::Bottom:
        return {box.Left, box.Bottom, box.Right, box.Bottom + by};
    }
    return box;
}

// The pixels between the side of `box` and `other` beyond it; 0 where they touch or overlap.
int Gap(const TRect& box, TSide side, const TRect& other)
{
    switch (side) {
    case TSide::Left:
        return std::max(0, box.Left - other.Right);
    case TSide::Top:
        return std::max(0, box.Top - other.Bottom);
    case TSide::Right:
        return std::max(0, other.Left - box.Right);
    case TSide::Bottom:
        return std::max(0, other.Top - box.Bottom);
    }
    return 0;
}

struct TNeighbours {
    std::span<const TRect> blocking; // controls an area stops at
    std::span<const TRect> sharing;  // spin arrows, which grow towards the area too
    TRect client;
};

TRect Grow(const TRect& box, TSide side, const TNeighbours& around)
{
    const int toEdge = side == TSide::Left     ? box.Left - around.client.Left
                       : side == TSide::Top    ? box.Top - around.client.Top
                       : side == TSide::Right  ? around.client.Right - box.Right
                                               : around.client.Bottom - box.Bottom;
    int reach = std::clamp(toEdge, 0, TouchReach);
    for (const TRect& other : around.blocking)
        if (Intersects(Beyond(box, side, reach), other))
            reach = Gap(box, side, other);
    // Another spin's area grows towards this one as far: the two meet halfway.
    for (const TRect& other : around.sharing)
        if (Intersects(Beyond(box, side, 2 * reach), other))
            reach = std::min(reach, Gap(box, side, other) / 2);
    return Union(box, Beyond(box, side, reach));
}

} // namespace

std::vector<TSpinTouchAreas> SpinTouchAreas(std::span<const TRect> spins, std::span<const TRect> others,
                                            const TRect& client)
{
    std::vector<TSpinTouchAreas> areas;
    for (std::size_t i = 0; i < spins.size(); ++i) {
        const TRect& spin = spins[i];
        std::vector<TRect> otherSpins(spins.begin(), spins.end());
        otherSpins.erase(otherSpins.begin() + static_cast<std::ptrdiff_t>(i));
        const TNeighbours around{others, otherSpins, client};
        const int middle = spin.Top + (spin.Height() + 1) / 2;
        // Up or down first, then sideways over the whole height that gave.
        auto grown = [&](TRect arrow, TSide away) {
            arrow = Grow(arrow, away, around);
            arrow = Grow(arrow, TSide::Left, around);
            return Grow(arrow, TSide::Right, around);
        };
        areas.push_back({grown({spin.Left, spin.Top, spin.Right, middle}, TSide::Top),
                         grown({spin.Left, middle, spin.Right, spin.Bottom}, TSide::Bottom)});
    }
    return areas;
}
