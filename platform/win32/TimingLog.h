// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One line a timer event and a paint on standard error, with the wall clock's time, when the
// environment has DEMOS_TIMING_LOG=1: how the rate a demo reaches, the pixels it hands the
// system and its start-up are measured from outside (bench/win32/measure.py). Off by default,
// and then one test of a flag.
#pragma once

#include <string_view>

bool TimingLogged();
// "<what> <milliseconds since 1970, fractional> [<count>]".
void LogTiming(std::string_view what, long long count = -1);
