#include "BenchRatio.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <map>

namespace {

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
                realTimes[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> realTimes;
};

} // namespace

int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<BenchRatio>& ratios)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const BenchRatio& ratio : ratios) {
        const auto numerator = reporter.realTimes.find(ratio.numerator);
        const auto denominator = reporter.realTimes.find(ratio.denominator);
        if (numerator == reporter.realTimes.end() || denominator == reporter.realTimes.end())
            continue;
        std::printf("ratio %s / %s = %.2f\n", ratio.numerator.c_str(), ratio.denominator.c_str(),
                    numerator->second / denominator->second);
    }
    benchmark::Shutdown();
    return 0;
}
