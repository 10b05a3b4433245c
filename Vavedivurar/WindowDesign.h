// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The oscillator window's place and outer size at start, and its timer's interval: the form,
// the tests, the benchmarks and anything else that looks for the window take them here.
#pragma once

#include "platform/core/Geometry.h"

namespace Vavedivurar {

inline constexpr TRect DesignPlace = Bounds(200, 150, 283, 283);
inline constexpr int TimerInterval = 10; // milliseconds

} // namespace Vavedivurar
