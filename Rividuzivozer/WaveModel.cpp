// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rividuzivozer/WaveModel.h"

#include <cmath>
#include <numbers>

namespace Rividuzivozer {

namespace {

constexpr double WaveNumber = 0.4;      // radians of carrier phase per pixel
constexpr double Amplitude = 40;        // pixels
constexpr double EnvelopeSpeed = 40;    // pixels per time unit
// In square pixels: the envelope falls to 1/e about 45 pixels from its centre. The limits in
// BelowOnePixel follow from this and Amplitude, so changing either means working them out again.
constexpr double EnvelopeDivisor = 2000;
constexpr double ClockStep = 0.05;
constexpr double WrapLimit = 10;

} // namespace

double WaveModel::EnvelopeCentre() const
{
    return EnvelopeSpeed * SimTime;
}

double WaveModel::Envelope(double x) const
{
    const double d = x - EnvelopeCentre();
    return std::exp(-(d * d) / EnvelopeDivisor);
}

// Adding a zero phase leaves the carrier's argument unchanged, so wave 1 shares this.
double WaveModel::Carrier(double x, int frequency, double phase) const
{
    // The real divisor keeps the fraction: 310 gives 3.1. At 300 the carrier turns 15 radians per
    // time unit, so its crests move 37.5 pixels while the envelope moves 40.
    const double k = frequency / 100.0;
    return Amplitude * std::sin(WaveNumber * x - 5 * k * SimTime + phase);
}

double WaveModel::Wave1(double x, const WaveParameters& parameters) const
{
    return Envelope(x) * Carrier(x, parameters.f1, 0.0);
}

// 180 degrees gives π, which turns the carrier's sign round: with equal frequencies the two waves
// then cancel and the sum is a flat line.
double WaveModel::Phase(int degrees)
{
    return (degrees * std::numbers::pi) / 180;
}

double WaveModel::Wave2(double x, const WaveParameters& parameters) const
{
    return Envelope(x) * Carrier(x, parameters.f2, Phase(parameters.p2));
}

WavePair WaveModel::Waves(double x, const WaveParameters& parameters) const
{
    // The factors stand in the same order as in Wave1 and Wave2, which keeps the results
    // identical.
    const double envelope = Envelope(x);
    return {envelope * Carrier(x, parameters.f1, 0.0), envelope * Carrier(x, parameters.f2, Phase(parameters.p2))};
}

bool WaveModel::BelowOnePixel(double x, int waves) const
{
    const double d = x - EnvelopeCentre();
    // For any other count the answer is false, so the column gets computed.
    switch (waves) {
    case 1:
        return d * d >= 7400;
    case 2:
        return d * d >= 8800;
    default:
        return false;
    }
}

double WaveModel::CurveValue(int curve, double x, const WaveParameters& parameters) const
{
    switch (curve) {
    case 1:
        return Wave1(x, parameters);
    case 2:
        return Wave2(x, parameters);
    default:
        return Wave1(x, parameters) + Wave2(x, parameters);
    }
}

void WaveModel::ResetClock()
{
    SimTime = 0;
    Randomize();
}

std::optional<int> WaveModel::AdvanceClock(bool randomPhase, const RandomSource& random)
{
    SimTime = SimTime + ClockStep;
    // What exceeds the limit is dropped, so each round starts at exactly 0. The random source is
    // called only on a wrap with the switch on.
    if (SimTime > WrapLimit) {
        SimTime = 0;
        if (randomPhase)
            return RandomPhase(random());
    }
    return std::nullopt;
}

int RandomPhase(double r)
{
    // Truncation goes toward zero: 0 gives −180, 0.999 gives 179, and both −0.5 and 0.5 end up as
    // 0.
    return Trunc(r * 360 - 180);
}

} // namespace Rividuzivozer
