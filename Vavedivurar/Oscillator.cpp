#include "Oscillator.h"

#include <cmath>

double SimTime = 0;
int TrailX = 0;
int TrailY = 0;

void StartMotion()
{
    SimTime = 0;
    TrailX = Trunc(std::sin(2 * SimTime) * 100);
    TrailY = Trunc(std::cos(2 * SimTime) * 50);
}

void TickClock()
{
    SimTime = SimTime + 0.01;
}

Offsets ComputeOffsets()
{
    Offsets offsets;
    offsets.s0 = std::sin(2 * SimTime) * 100;
    offsets.c0 = std::cos(2 * SimTime) * 50;
    offsets.s1 = std::sin((SimTime - 0.05) * 2) * 100;
    offsets.c1 = std::cos((SimTime - 0.05) * 2) * 50;
    return offsets;
}

void AdvanceTrail(const Offsets& offsets)
{
    TrailX = Trunc(offsets.s1);
    TrailY = Trunc(offsets.c1);
}

int ConfigurationDotEdge(int centre, double offset)
{
    return Trunc(centre + offset - 3);
}

int PhaseDotEdge(int centre, double offset)
{
    return Trunc(offset) + centre - 3;
}
