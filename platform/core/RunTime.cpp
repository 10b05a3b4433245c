// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/RunTime.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace {

std::mt19937_64& Engine()
{
    static std::mt19937_64 engine;
    return engine;
}

} // namespace

int Trunc(double value)
{
    return static_cast<int>(value);
}

double Random()
{
    return static_cast<double>(Engine()() >> 11) * 0x1.0p-53;
}

void Randomize()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Engine().seed(static_cast<std::uint64_t>(ticks));
}
