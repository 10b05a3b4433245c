// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/win32/TimingLog.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// FILETIME counts 100 ns from 1601; the Unix epoch is this many of them later.
constexpr long long UnixEpoch = 116444736000000000LL;

} // namespace

bool TimingLogged()
{
    static const bool logged = [] {
        const char* setting = std::getenv("DEMOS_TIMING_LOG");
        return setting && std::strcmp(setting, "1") == 0;
    }();
    return logged;
}

void LogTiming(std::string_view what, long long count)
{
    if (!TimingLogged())
        return;
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const long long ticks = (static_cast<long long>(now.dwHighDateTime) << 32 | now.dwLowDateTime) - UnixEpoch;
    // As a double, exact to a fraction of a microsecond: finer than the three decimals written.
    const double ms = static_cast<double>(ticks) / 1e4;
    char line[96];
    const int length = count < 0 ? std::snprintf(line, sizeof line, "%.*s %.3f\n", static_cast<int>(what.size()), what.data(), ms)
                                 : std::snprintf(line, sizeof line, "%.*s %.3f %lld\n", static_cast<int>(what.size()),
                                                 what.data(), ms, count);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), line, static_cast<DWORD>(length), &written, nullptr);
}
