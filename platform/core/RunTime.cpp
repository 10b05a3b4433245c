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

// The C library older Windows programs link (msvcrt, mingw-w64's default) has no timespec_get
// nor its TIME_UTC: there the time is the calendar's second and the clock's fraction of one. A
// template, so that a C library's own function, where there is one, is the better match.
#ifndef TIME_UTC
#define TIME_UTC 1
#endif
template <class Time>
int timespec_get(Time* now, int)
{
    now->tv_sec = std::time(nullptr);
    now->tv_nsec = static_cast<long>(std::clock() % CLOCKS_PER_SEC) * (1'000'000'000L / CLOCKS_PER_SEC);
    return 1;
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
    timespec now{};
    timespec_get(&now, TIME_UTC);
    Engine().seed(static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000U + static_cast<std::uint64_t>(now.tv_nsec));
}
