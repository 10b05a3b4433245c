// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One tick of the oscillator scene (DrawScene and the repaint of the dots' areas, as a timer
// event runs them) beside, in the same run, BM_OscillatorArithmetic: the same tick's offsets
// computed and the trail point stored, nothing drawn. The scene's mean time is also given as a
// share of the 10 ms tick it must fit in.
#include "bench/BenchRatio.h"
#include "platform/core/Application.h"
#include "Vavedivurar/Main.h"

#include <benchmark/benchmark.h>

using namespace Vavedivurar;

namespace {

void BM_DrawScene(benchmark::State& state)
{
    auto form = CreateFormObject<TForm1>();
    form->Timer1.SetEnabled(false);
    for (auto _ : state) {
        form->Timer1.Fire();
        benchmark::DoNotOptimize(form->Pixels().Bits());
    }
}

void BM_OscillatorArithmetic(benchmark::State& state)
{
    Oscillator model;
    model.StartMotion();
    for (auto _ : state) {
        model.TickClock();
        model.AdvanceTrail(model.ComputeOffsets());
        benchmark::DoNotOptimize(model.TrailX);
        benchmark::DoNotOptimize(model.TrailY);
    }
}

} // namespace

BENCHMARK(BM_OscillatorArithmetic)->UseRealTime();
BENCHMARK(BM_DrawScene)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, {{"BM_DrawScene", "BM_OscillatorArithmetic"}},
                                   {{"BM_DrawScene", 0.010, "10 ms tick"}});
}
