// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers behind the interference picture: the clock and the two wave packets, in pixels.
// No Qt here: the model builds and runs without any windowing toolkit.
#pragma once

#include "runtime/RunTime.h"

#include <optional>

namespace Rividuzivozer {

// The whole-number settings of the window's boxes: frequencies of the two waves and the phase
// of wave 2 in degrees.
struct WaveParameters {
    int f1 = 300;
    int f2 = 300;
    int p2 = 180;
};

// The clock with its reset and tick rules, and the two wave packets at the clock's time.
class WaveModel {
public:
    // The simulation clock, in dimensionless time units: 0 to 10, then round again.
    double SimTime = 0;

    // Wave 1 at plot column x for the current clock:
    //   40 · sin(0.4x − 5·(f1/100)·t) · exp(−(x − 40t)² / 2000)
    // a sine carrier under a Gaussian envelope whose centre stands at column 40t.
    double Wave1(double x, const WaveParameters& parameters) const;

    // Wave 2, the same with f2 and a phase:
    //   40 · sin(0.4x − 5·(f2/100)·t + p2·π/180) · exp(−(x − 40t)² / 2000)
    double Wave2(double x, const WaveParameters& parameters) const;

    // What panel `curve` plots at column x: 1 wave 1, 2 wave 2, 3 their sum (wave 1 + wave 2,
    // in that order). Only for curves 1 to 3.
    double CurveValue(int curve, double x, const WaveParameters& parameters) const;

    // Clock back to 0 and the random source reseeded; runs when the window is first activated.
    void ResetClock();

    // One tick: the clock grows by 0.05 and wraps to 0 once it exceeds 10. On a wrap with the
    // random-phase switch on, returns the new phase of wave 2 drawn from `random`.
    std::optional<int> AdvanceClock(bool randomPhase, const RandomSource& random = Random);

private:
    double Envelope(double x) const;
    double Carrier(double x, int frequency, double phase) const;
};

// A whole-number phase from a uniform draw r in [0, 1): Trunc(r·360 − 180), so −180 to 179.
int RandomPhase(double r);

} // namespace Rividuzivozer
