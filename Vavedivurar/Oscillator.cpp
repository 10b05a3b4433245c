// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vavedivurar/Oscillator.h"

#include <cmath>

namespace Vavedivurar {

void Oscillator::StartMotion()
{
    // The trail starts level with the clock, not 0.05 behind it, so the first tick draws a stroke
    // back from (0, 50) to (−7, 49).
    SimTime = 0;
    TrailX = Trunc(std::sin(2 * SimTime) * 100);
    TrailY = Trunc(std::cos(2 * SimTime) * 50);
}

void Oscillator::TickClock()
{
    SimTime = SimTime + 0.01;
}

Offsets Oscillator::ComputeOffsets() const
{
    Offsets offsets;
    offsets.s0 = std::sin(2 * SimTime) * 100;
    offsets.c0 = std::cos(2 * SimTime) * 50;
    // The trail point lags by five ticks of the clock.
    offsets.s1 = std::sin((SimTime - 0.05) * 2) * 100;
    offsets.c1 = std::cos((SimTime - 0.05) * 2) * 50;
    return offsets;
}

void Oscillator::AdvanceTrail(const Offsets& offsets)
{
    TrailX = Trunc(offsets.s1);
    TrailY = Trunc(offsets.c1);
}

int ConfigurationDotEdge(int centre, double offset)
{
    // With centre 200 and offset −10.5 this gives 186, where PhaseDotEdge gives 187.
    return Trunc(centre + offset - 3);
}

int PhaseDotEdge(int centre, double offset)
{
    return Trunc(offset) + centre - 3;
}

} // namespace Vavedivurar
