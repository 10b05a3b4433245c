// One tick of the oscillator scene (DrawScene and the repaint of the dots' areas, as a timer
// event runs them) against a floor measured in the same run: the same tick's offsets computed
// and the trail point stored, nothing drawn. The scene's mean time is also given as a share of
// the 10 ms tick it must fit in.
#include "Application.h"
#include "BenchRatio.h"
#include "Main.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawScene(benchmark::State& state)
{
    auto form = CreateFormObject<TForm1>();
    form->Timer1.SetEnabled(false);
    for (auto _ : state) {
        form->Timer1.Fire();
        benchmark::DoNotOptimize(form->Pixels().constBits());
    }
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
    return RunBenchmarksWithRatios(argc, argv, {{"BM_DrawScene", "BM_SceneFloor"}},
                                   {{"BM_DrawScene", 0.010, "10 ms tick"}});
}
