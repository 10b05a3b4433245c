// Benchmarks here report ratios measured in one run (ours against a floor or a peer), never a
// bare time: the machines are shared and a single figure is noise.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct BenchRatio {
    std::string numerator;
    std::string denominator;
};

// Runs the registered benchmarks, then prints numerator / denominator of the mean real times
// for each pair. Sets up an offscreen Qt application first, for benchmarks that need a window.
int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<BenchRatio>& ratios);
