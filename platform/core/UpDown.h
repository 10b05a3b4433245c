// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Spin buttons attached to a read-only edit box: each click of an arrow, or the Up and Down
// keys while the focus is in the box or on the buttons, moves the position by the step within
// [minimum, maximum] without wrapping round, and the box shows the position in decimal.
#pragma once

#include "platform/core/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/core/NativeControls.h"

#include <string>

struct TSpinRange {
    int Min = 0;
    int Max = 100;
    int Increment = 1;
    int Position = 0;
};

class TUpDown final : private TSpinEvents, public TWinControl {
public:
    TUpDown(TForm& owner, std::string name, const TRect& bounds, TEdit& associate, const TSpinRange& range);

    int Position() const { return position_; }
    void SetPosition(int position);
    int Min() const { return range_.Min; }
    int Max() const { return range_.Max; }
    int Increment() const { return range_.Increment; }

    // What a screen reader says of the upper (+1) or the lower (-1) arrow.
    void DescribeArrow(int direction, const std::string& name, const std::string& description);

private:
    void Step(int direction) override;
    // One step up (+1) or down (-1), within the range.
    void MoveBy(int direction);

    TEdit& associate_;
    TSpinRange range_;
    int position_;
};
