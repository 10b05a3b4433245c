// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchRatio.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <map>

namespace {

// Keeps the usual console table while noting each benchmark's real seconds per iteration, which
// the ratios and shares are worked out from once all runs have ended.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions, the mean is reported after the single runs and overwrites their
        // entries. The function name carries no suffix such as /real_time, so callers look up the
        // bare name; variants differing only in arguments would share one entry.
        for (const Run& run : runs)
            if ((run.run_type == Run::RT_Iteration || run.aggregate_name == "mean") && run.iterations > 0)
                secondsPerIteration[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> secondsPerIteration;
};

} // namespace

int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<BenchRatio>& ratios,
                            const std::vector<BenchShare>& shares)
{
    // Must precede the QApplication, which picks its platform plugin when constructed; a value
    // already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto& measured = reporter.secondsPerIteration;
    for (const BenchRatio& ratio : ratios) {
        const auto numerator = measured.find(ratio.numerator);
        const auto denominator = measured.find(ratio.denominator);
        // A benchmark left out by a filter has no entry, so its pair is skipped.
        if (numerator != measured.end() && denominator != measured.end())
            std::printf("ratio %s / %s = %.2f\n", ratio.numerator.c_str(), ratio.denominator.c_str(),
                        numerator->second / denominator->second);
    }
    for (const BenchShare& share : shares) {
        const auto found = measured.find(share.benchmark);
        // 0.0005 s in a 0.010 s period prints as 5.000 %.
        if (found != measured.end())
            std::printf("share %s / %s = %.3f %%\n", share.benchmark.c_str(), share.periodName.c_str(),
                        100 * found->second / share.periodSeconds);
    }
    benchmark::Shutdown();
    return 0;
}
