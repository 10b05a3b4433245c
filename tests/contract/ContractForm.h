// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The form the contract's suite (tests/contract/contract.txt) is run on, the same on every front
// end: a box with spin buttons of a long range, a second box with a text to select and copy, a
// check box, and a log in a label of what the front end told the form: the user's toggles of
// the check box, the resizes, the activations, and any call that came while the form was being
// made. A timer moves a small square across its picture, so that what is shown has something to
// follow. The program itself ticks and clears the check box while it is made: the log shows
// that the front end did not tell it as the user's.
#pragma once

#include "platform/core/Controls.h"
#include "platform/core/Form.h"
#include "platform/core/Timer.h"
#include "platform/core/UpDown.h"

#include <string>

namespace contract {

inline constexpr TRect DesignPlace = Bounds(120, 100, 320, 180);
inline constexpr int TimerInterval = 50;

class TContractForm : public TForm {
public:
    TContractForm();

    TTimer Timer1;
    TLabel Label1;
    TEdit Edit1;
    // Made before the arrows that come before it in the tab order: a front end that went round
    // in the order of making would not pass.
    TEdit Edit2;
    TUpDown UpDown1;
    TCheckBox CheckBox1;
    TLabel Label2;

    // What the log shows: "toggled=0 resized=1 activated=1 early=0".
    std::string LogText() const;

private:
    void Note();
    void MoveSquare();

    int toggled_ = 0;
    int resized_ = 0;
    int activated_ = 0;
    int square_ = 0;
};

} // namespace contract
