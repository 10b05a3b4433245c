// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole numbers drawn from a fixed seed, so that a test's random drawings are the same on every
// run and a failure can be seen again.
#pragma once

#include <random>

class TSeededRandom {
public:
    explicit TSeededRandom(unsigned seed) : engine_(seed) {}

    // A number from least up to end, end not included.
    int Between(int least, int end) { return std::uniform_int_distribution<int>(least, end - 1)(engine_); }
    int Below(int end) { return Between(0, end); }

private:
    std::mt19937 engine_;
};
