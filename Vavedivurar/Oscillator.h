// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers behind the oscillator picture: the clock, the motion in pixel offsets and the
// end point of the phase-space trail. No Qt here: the model builds and runs without any
// windowing toolkit.
#pragma once

#include "platform/core/RunTime.h"

namespace Vavedivurar {

struct Offsets;

// The clock, the motion it drives and the last point of the trail.
class Oscillator {
public:
    // The simulation clock, in dimensionless time units; it grows without bound.
    double SimTime = 0;
    // The last trail point, in pixels from the phase-space origin (y positive downward).
    int TrailX = 0;
    int TrailY = 0;

    // Clock at 0 and the trail starting at the phase point of that clock, (0, 50).
    void StartMotion();

    // One tick of the clock: 0.01 time units.
    void TickClock();

    // A harmonic oscillator of angular frequency 2 drawn in pixels, for the clock t = SimTime:
    //   position X(t) = 100 · sin(2t)    (right of the centre)
    //   momentum P(t) =  50 · cos(2t)    (below the origin)
    // so the phase point (X, P) runs round an ellipse 200 × 100 pixels once every π time units.
    //   s0 = X(t), c0 = P(t);  s1 = X(t − 0.05), c1 = P(t − 0.05)
    Offsets ComputeOffsets() const;

    // The new trail point: the offsets truncated toward zero.
    void AdvanceTrail(const Offsets& offsets);
};

// The oscillator's offsets for the current clock: the dots' (s0, c0) and the new trail
// point's (s1, c1), 0.05 time units behind the dots.
struct Offsets {
    double s0 = 0;
    double c0 = 0;
    double s1 = 0;
    double c1 = 0;
};

// The configuration dot truncates the real sum of centre, offset and −3 ...
int ConfigurationDotEdge(int centre, double offset);

// ... while the phase dot truncates the offset alone and adds whole numbers, so the two differ
// by a pixel for a negative, non-whole offset while the sum stays positive.
int PhaseDotEdge(int centre, double offset);

} // namespace Vavedivurar
