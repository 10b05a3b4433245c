// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers behind the interference picture: the clock and the two wave packets, in pixels.
// No Qt here: the model builds and runs without any windowing toolkit.
#pragma once

#include "platform/core/RunTime.h"

#include <optional>

namespace Rividuzivozer {

// The whole-number settings of the window's boxes: frequencies of the two waves and the phase
// of wave 2 in degrees.
struct WaveParameters {
    int f1 = 300;
    int f2 = 300;
    int p2 = 180;
    bool operator==(const WaveParameters&) const = default;
};

// Both waves at one column.
struct WavePair {
    double wave1 = 0;
    double wave2 = 0;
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

    // Wave1(x) and Wave2(x), the very same values, with the envelope they share computed once.
    WavePair Waves(double x, const WaveParameters& parameters) const;

    // Whether `waves` packets (1, or 2 added up) stay below one pixel at column x, so that the
    // value truncates to 0 and need not be computed. A packet is at most 40·g in size, where
    //   g = exp(−d²/2000), d = x − 40t.
    // With d² ≥ 7400, g ≤ e^−3.7 < 0.024724, so one packet stays below 0.98896; with d² ≥ 8800,
    // g ≤ e^−4.4 < 0.012278, so two stay below 0.98224. The rounding of sin, exp and the products
    // is a few parts in 10^16, far inside that margin of over 1 %.
    bool BelowOnePixel(double x, int waves) const;
    // The column the envelope is centred on at the clock, 40t.
    double EnvelopeCentre() const;

    // Clock back to 0 and the random source reseeded; runs when the window is first activated.
    void ResetClock();

    // One tick: the clock grows by 0.05 and wraps to 0 once it exceeds 10. On a wrap with the
    // random-phase switch on, returns the new phase of wave 2 drawn from `random`.
    std::optional<int> AdvanceClock(bool randomPhase, const RandomSource& random = Random);

private:
    double Envelope(double x) const;
    double Carrier(double x, int frequency, double phase) const;
    static double Phase(int degrees);
};

// A whole-number phase from a uniform draw r in [0, 1): Trunc(r·360 − 180), so −180 to 179.
int RandomPhase(double r);

} // namespace Rividuzivozer
