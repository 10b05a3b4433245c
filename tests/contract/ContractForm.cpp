// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/contract/ContractForm.h"

namespace contract {

// Builds the form the contract's cases act on and keeps a count of what the front end reports to
// it. Each handler set here raises its counter and calls Note, which writes LogText into Label2,
// where the suite's log expectation reads it. Apart from that, Timer1 calls MoveSquare to repaint
// a part of the canvas. Edit1 has to be made before UpDown1, which is handed it.
TContractForm::TContractForm()
    : Timer1(*this, TimerInterval, [this] { MoveSquare(); })
    , Label1(*this, "Label1", Bounds(10, 10, 60, 18), "Érték")
    , Edit1(*this, "Edit1", Bounds(10, 30, 57, 26), "")
    , Edit2(*this, "Edit2", Bounds(10, 70, 80, 26), "szöveg")
    , UpDown1(*this, "UpDown1", Bounds(67, 30, 15, 21), Edit1, {0, 500, 10, 200})
    , CheckBox1(*this, "CheckBox1", Bounds(10, 110, 100, 17), "Kapcsoló")
    , Label2(*this, "Label2", Bounds(120, 140, 190, 18), "")
{
    SetCaption("Próbaablak");
    SetDesignPlace(DesignPlace);
    SetColor(clBtnFace);
    SetFont({"Arial", 12, 0, clBlack});
    Describe("Próbaablak", "Az előtét szerződésének próbája.");
    Edit1.Describe("Érték", "Tízesével léptethető, 0 és 500 között.");
    UpDown1.Describe("Érték léptetése", "Tízzel növeli vagy csökkenti az értéket.");
    UpDown1.DescribeArrow(+1, "Növelés", "Tízzel növeli az értéket.");
    UpDown1.DescribeArrow(-1, "Csökkentés", "Tízzel csökkenti az értéket.");
    Edit2.Describe("Szöveg", "Kijelölhető és másolható, nem írható.");
    CheckBox1.Describe("Kapcsoló", "Ki és be kapcsolható.");

    Edit1.SetTabOrder(0);
    UpDown1.SetTabOrder(1);
    Edit2.SetTabOrder(2);
    CheckBox1.SetTabOrder(3);
    Edit1.SetFocus();

    // Set before the two SetChecked calls below, so that either of them, if told as the user's,
    // would be counted.
    CheckBox1.OnToggle = [this] {
        ++toggled_;
        Note();
    };
    // The program's own changes, which the front end must not tell as the user's.
    CheckBox1.SetChecked(true);
    // Leaves the box unchecked, the state each case starts from.
    CheckBox1.SetChecked(false);
    OnResize = [this] {
        ++resized_;
        Note();
    };
    OnActivate = [this] {
        ++activated_;
        Note();
    };
    // Label2 is made with an empty caption; this puts the first log line in it before any other
    // event.
    OnCreate = [this] { Note(); };
}

std::string TContractForm::LogText() const
{
    return "toggled=" + std::to_string(toggled_) + " resized=" + std::to_string(resized_) + " activated="
           + std::to_string(activated_) + " early=" + std::to_string(CallsWhileMaking());
}

void TContractForm::Note()
{
    Label2.SetCaption(LogText());
}

// A square of 10 pixels steps 5 pixels a tick along a line under the boxes, and round again.
void TContractForm::MoveSquare()
{
    constexpr int Left = 120, Top = 40, Span = 180, Side = 10;
    Canvas.Brush.Color = clBtnFace;
    Canvas.FillRect(Bounds(Left + square_, Top, Side, Side));
    // The offset runs 0, 5, up to 175, then (175 + 5) % 180 gives 0: 36 ticks a round. The old
    // square is wiped before this line and the new one drawn after it, since both places are
    // worked out from square_.
    square_ = (square_ + 5) % Span;
    Canvas.Brush.Color = clBlue;
    Canvas.FillRect(Bounds(Left + square_, Top, Side, Side));
}

} // namespace contract
