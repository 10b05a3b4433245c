// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run-time routines the demos compute with. No Qt here: the models that use these must build
// and run without any windowing toolkit.
#pragma once

#include <functional>

// Real to whole number by truncation toward zero (-7.99 gives -7): the only such conversion
// the demos use.
int Trunc(double value);

// A uniform draw from [0, 1): 53 random bits times 2^-53, so never 1.0.
double Random();

// Reseeds the program's one random engine from the clock.
void Randomize();

// Where a rule needs a random draw, it takes one of these, so that a test can supply its own.
using RandomSource = std::function<double()>;
