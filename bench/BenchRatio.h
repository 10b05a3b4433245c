// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Benchmarks here report ratios measured in one run (ours against a floor or a peer), never a
// bare time: the machines are shared and a single figure is noise.
#pragma once

#include <string>
#include <vector>

struct BenchRatio {
    std::string numerator;
    std::string denominator;
};

// A benchmark's time as a share of the period it must fit in, such as a timer's tick.
struct BenchShare {
    std::string benchmark;
    double periodSeconds;
    std::string periodName;
};

// Runs the registered benchmarks, then prints numerator / denominator of the real time per
// iteration for each pair, and each share. Sets up an offscreen Qt application first, for
// benchmarks that need a window.
int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<BenchRatio>& ratios,
                            const std::vector<BenchShare>& shares = {});
