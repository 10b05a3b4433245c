// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/UpDown.h"

#include "platform/core/Conversions.h"
#include "platform/core/Form.h"

#include <algorithm>
#include <utility>

// The starting position is clamped like any later one: 120 in a range of 0 to 100 becomes 100. The
// repeat timer is made here but starts only in Pressed.
TUpDown::TUpDown(TForm& owner, std::string name, const TRect& bounds, TEdit& associate, const TSpinRange& range)
    : TWinControl(owner, std::move(name), bounds, owner.Window().CreateSpinArrows(*this))
    , associate_(associate)
    , range_(range)
    , position_(std::clamp(range.Position, range.Min, range.Max))
    , repeat_(CreateNativeTimer([this] { Repeat(); }))
{
    associate_.OnArrowKey = [this](int direction) { MoveBy(direction); };
    associate_.SetText(IntToStr(position_));
}

void TUpDown::SetPosition(int position)
{
    // Setting the position from code does not raise OnChange; only MoveBy does.
    position_ = std::clamp(position, range_.Min, range_.Max);
    associate_.SetText(IntToStr(position_));
}

void TUpDown::DescribeArrow(int direction, const std::string& name, const std::string& description)
{
    NativeAs<TNativeSpinArrows>().DescribeArrow(direction, name, description);
}

void TUpDown::Pressed(int direction)
{
    held_ = direction;
    repeating_ = false;
    repeat_->Start(RepeatDelayMs);
    Dispatch([this, direction] { MoveBy(direction); });
}

void TUpDown::Released()
{
    held_ = 0;
    repeat_->Stop();
}

void TUpDown::Step(int direction)
{
    Dispatch([this, direction] { MoveBy(direction); });
}

// With a press at 0 ms, the ticks are due at 400, 500, 600 ms and so on: the first one changes the
// timer's interval and steps as well.
void TUpDown::Repeat()
{
    if (held_ == 0) {
        repeat_->Stop();
        return;
    }
    if (!repeating_) {
        // Past the delay: from here on, one step every interval.
        repeating_ = true;
        repeat_->Stop();
        repeat_->Start(RepeatIntervalMs);
    }
    // held_ is read when the step runs; if it is 0 by then, the position stays.
    Dispatch([this] { MoveBy(held_); });
}

void TUpDown::MoveBy(int direction)
{
    // Compared after clamping: with Max 500 and a step of 10, 495 goes to 500 and raises OnChange,
    // but a further step up raises nothing.
    const int was = position_;
    SetPosition(position_ + direction * range_.Increment);
    if (position_ != was && OnChange)
        OnChange();
}
