// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Spin buttons attached to a read-only edit box: each press of an arrow, or the Up and Down
// keys while the focus is in the box or on the buttons, moves the position by the step within
// [minimum, maximum] without wrapping round, and the box shows the position in decimal. An
// arrow held down steps at once, again after RepeatDelayMs, then every RepeatIntervalMs, at
// that pace throughout (no acceleration), until it is let go: the repeat is the same on every
// front end because it is timed here, on the front end's precise timer.
#pragma once

#include "platform/core/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/core/NativeControls.h"
#include "platform/core/NativeTimer.h"

#include <functional>
#include <memory>
#include <string>

struct TSpinRange {
    int Min = 0;
    int Max = 100;
    int Increment = 1;
    int Position = 0;
};

class TUpDown final : private TSpinEvents, public TWinControl {
public:
    static constexpr int RepeatDelayMs = 400;
    static constexpr int RepeatIntervalMs = 100;

    TUpDown(TForm& owner, std::string name, const TRect& bounds, TEdit& associate, const TSpinRange& range);

    int Position() const { return position_; }
    void SetPosition(int position);
    int Min() const { return range_.Min; }
    int Max() const { return range_.Max; }
    int Increment() const { return range_.Increment; }

    // The user moved the position: an arrow, its repeat or a key.
    std::function<void()> OnChange;

    // What a screen reader says of the upper (+1) or the lower (-1) arrow.
    void DescribeArrow(int direction, const std::string& name, const std::string& description);

private:
    void Pressed(int direction) override;
    void Released() override;
    void Step(int direction) override;
    void Repeat();
    // One step up (+1) or down (-1), within the range.
    void MoveBy(int direction);

    TEdit& associate_;
    TSpinRange range_;
    int position_;
    int held_ = 0; // the arrow held down, or 0
    bool repeating_ = false; // past the first delay
    std::unique_ptr<TNativeTimer> repeat_;
};
