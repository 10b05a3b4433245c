// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seed of a random storm of events: new on every run, so that runs keep trying new
// sequences, and printed, so that a failing one can be replayed event by event with
// STORM_SEED=<seed> in the environment.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

inline std::uint32_t StormSeed()
{
    const char* given = std::getenv("STORM_SEED");
    const std::uint32_t seed = given && *given ? static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10))
                                               : std::random_device{}();
    std::printf("storm seed %lu; replay this storm with STORM_SEED=%lu\n", static_cast<unsigned long>(seed),
                static_cast<unsigned long>(seed));
    std::fflush(stdout);
    return seed;
}
