// One tick of the oscillator scene (DrawScene and the repaint of the dots' areas, as a timer
// event runs them) against a floor measured in the same run: the same tick's offsets computed
// and the trail point stored, nothing drawn. The scene's mean time is also given as a share of
// the 10 ms tick it must fit in.
#include "Application.h"
#include "BenchRatio.h"
#include "Main.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr double TickSeconds = 0.010;

// Mean real time of one tick in the last run of BM_DrawScene (the measured one, after the runs
// that size it); 0 if it did not run. RunBenchmarksWithRatios keeps its own figures to itself.
double drawSceneSeconds = 0;

void BM_DrawScene(benchmark::State& state)
{
    auto form = CreateFormObject<TForm1>();
    form->Timer1.SetEnabled(false);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        form->Timer1.Fire();
        benchmark::DoNotOptimize(form->Pixels().constBits());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    drawSceneSeconds = elapsed.count() / static_cast<double>(state.iterations());
}

void BM_SceneFloor(benchmark::State& state)
{
    StartMotion();
    for (auto _ : state) {
        TickClock();
        AdvanceTrail(ComputeOffsets());
        benchmark::DoNotOptimize(TrailX);
        benchmark::DoNotOptimize(TrailY);
    }
}

} // namespace

BENCHMARK(BM_SceneFloor)->UseRealTime();
BENCHMARK(BM_DrawScene)->UseRealTime();

int main(int argc, char** argv)
{
    const int result = RunBenchmarksWithRatios(argc, argv, {{"BM_DrawScene", "BM_SceneFloor"}});
    if (drawSceneSeconds > 0)
        std::printf("share BM_DrawScene / 10 ms tick = %.3f %%\n", 100 * drawSceneSeconds / TickSeconds);
    return result;
}
