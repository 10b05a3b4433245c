// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interference window's place and outer size at start, and its timer's interval: the
// form, the tests, the benchmarks and anything else that looks for the window take them here.
#pragma once

#include "platform/core/Geometry.h"

namespace Rividuzivozer {

inline constexpr TRect DesignPlace = Bounds(229, 147, 451, 418);
inline constexpr int TimerInterval = 50; // milliseconds

} // namespace Rividuzivozer
