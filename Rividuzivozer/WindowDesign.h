// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interference window's place and outer size at start, its timer's interval and its spin
// buttons' ranges: the form, the tests, the benchmarks and anything else that looks for the
// window take them here.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/UpDown.h"

namespace Rividuzivozer {

inline constexpr TRect DesignPlace = Bounds(229, 147, 451, 418);
inline constexpr int TimerInterval = 50; // milliseconds

// What the spin buttons of wave 2 reach and where they start: its frequency and its phase.
inline constexpr TSpinRange FrequencyRange{200, 500, 10, 300};
inline constexpr TSpinRange PhaseRange{-180, 180, 10, 180};

} // namespace Rividuzivozer
