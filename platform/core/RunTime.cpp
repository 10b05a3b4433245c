// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/RunTime.h"

#include <cstdint>
#include <ctime>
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

// From the C clock, which reports a failure rather than throwing: the standard library's clocks
// would bring their exceptions' messages, and printf with them, into the web page.
void Randomize()
{
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    Engine().seed(static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000U + static_cast<std::uint64_t>(now.tv_nsec));
}
