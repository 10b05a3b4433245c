// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interference window's controls in a user's hands: real clicks, holds and keys through
// SendInput into the system's own controls, at the DPI of the prefix the test runs in. Each
// arrow steps once a click and, held, at the contract's pace with no acceleration; neither goes
// past its limit; Up and Down in the boxes step as the arrows do; typing, pasting and dropping
// text into a read-only box change nothing; Tab goes round in the layout's order; "Véletlen" gives a new
// random phase at each wrap of the clock, from which the arrows step on.
#include "platform/core/Application.h"
#include "platform/win32/Win32Session.h"
#include "Rividuzivozer/Main.h"
#include "tests/win32/Harness.h"
#include "tests/win32/TextTransfer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace harness;

namespace {

// One window for every test: Wine takes two seconds to take the focus from a window it destroys.
// Each test starts from the layout's values, with the focus in Edit1.
class Controls : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (form_)
            return;
        form_ = CreateFormObject<Rividuzivozer::TForm1>().release();
        form_->Timer1.SetEnabled(false);
        ASSERT_TRUE(ShowAndActivate(*form_));
    }

    void SetUp() override
    {
        ASSERT_NE(form_, nullptr);
        form_->UpDown1.SetPosition(300);
        form_->UpDown2.SetPosition(180);
        form_->CheckBox1.SetChecked(false);
        form_->Edit1.SetFocus();
        ASSERT_TRUE(RunEventsUntil([] { return form_->Edit1.Focused(); }));
    }

    // The middle of the upper (+1) or lower (-1) arrow, in the arrows' device pixels.
    static POINT ArrowMiddle(const TUpDown& spin, int direction)
    {
        RECT area;
        GetClientRect(HandleOf(spin), &area);
        return {area.right / 2, direction > 0 ? area.bottom / 4 : area.bottom * 3 / 4};
    }

    void ClickArrow(const TUpDown& spin, int direction)
    {
        const int before = spin.Position();
        Click(HandleOf(spin), ArrowMiddle(spin, direction));
        // A step, or at a limit none: the click has been handled once the button is up again.
        RunEventsUntil([&] { return spin.Position() != before; }, 300);
        RunEventsFor(50);
    }

    void FocusBox(const TEdit& box)
    {
        Click(HandleOf(box), {5, 5});
        RunEventsUntil([&] { return box.Focused(); });
    }

    static inline Rividuzivozer::TForm1* form_ = nullptr; // lives as long as the program
};

struct ArrowCase {
    // cppcheck-suppress unusedStructMember ; names the case in INSTANTIATE_TEST_SUITE_P, which cppcheck does not expand
    const char* name;
    int spin;      // 1 or 2
    int direction; // +1 upper arrow, -1 lower
    int start;
    int expected;
};

class ArrowClicks : public Controls, public testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowClicks, StepOnceAClickAndStopAtTheirLimits)
{
    const ArrowCase& c = GetParam();
    TUpDown& spin = c.spin == 1 ? form_->UpDown1 : form_->UpDown2;
    TEdit& box = c.spin == 1 ? form_->Edit1 : form_->Edit2;
    spin.SetPosition(c.start);
    ClickArrow(spin, c.direction);
    EXPECT_EQ(spin.Position(), c.expected);
    EXPECT_EQ(box.Text(), std::to_string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Interference, ArrowClicks,
                         testing::Values(ArrowCase{"FrequencyUp", 1, +1, 300, 310},
                                         ArrowCase{"FrequencyDown", 1, -1, 300, 290},
                                         ArrowCase{"FrequencyAtItsTop", 1, +1, 500, 500},
                                         ArrowCase{"FrequencyAtItsBottom", 1, -1, 200, 200},
                                         ArrowCase{"PhaseUpToItsTop", 2, +1, 175, 180},
                                         ArrowCase{"PhaseAtItsTop", 2, +1, 180, 180},
                                         ArrowCase{"PhaseDown", 2, -1, 180, 170},
                                         ArrowCase{"PhaseAtItsBottom", 2, -1, -180, -180}),
                         [](const testing::TestParamInfo<ArrowCase>& info) { return info.param.name; });

// Held down: a step at once, the next after the delay, then one an interval, none faster.
TEST_F(Controls, HeldArrowRepeatsAtTheContractsPaceWithoutAcceleration)
{
    TUpDown& spin = form_->UpDown1;
    MoveTo(HandleOf(spin), ArrowMiddle(spin, +1));
    RunEventsFor(50);
    constexpr double Held = 1450;
    const TWin32Session& session = TWin32Session::Instance();
    std::vector<double> steps;
    int seen = spin.Position();
    const double pressed = session.Now();
    PressLeft();
    RunEventsUntil(
        [&] {
            if (spin.Position() != seen) {
                seen = spin.Position();
                steps.push_back(session.Now() - pressed);
            }
            return false;
        },
        Held);
    ReleaseLeft();
    RunEventsFor(300);

    // No step before its time from the press: a shorter delay or interval, or acceleration, would
    // bring one early. One seen late is the machine's stall, made up by the clock.
    constexpr int Expected = 2 + static_cast<int>((Held - TUpDown::RepeatDelayMs) / TUpDown::RepeatIntervalMs);
    EXPECT_NEAR(static_cast<double>(steps.size()), Expected, 1);
    ASSERT_FALSE(steps.empty());
    EXPECT_LT(steps[0], 100) << "the first step comes with the press";
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_GE(steps[i], TUpDown::RepeatDelayMs + (i - 1) * TUpDown::RepeatIntervalMs - 20.0)
            << "step " << i;
    EXPECT_EQ(spin.Position(), 300 + 10 * static_cast<int>(steps.size())) << "no step after the release";
}

TEST_F(Controls, UpAndDownInTheBoxesStepTheirArrows)
{
    FocusBox(form_->Edit1);
    Key(VK_UP);
    RunEventsUntil([&] { return form_->UpDown1.Position() == 310; });
    EXPECT_EQ(form_->Edit1.Text(), "310");
    FocusBox(form_->Edit2);
    Key(VK_DOWN);
    Key(VK_DOWN);
    RunEventsUntil([&] { return form_->UpDown2.Position() == 160; });
    EXPECT_EQ(form_->Edit2.Text(), "160");
    EXPECT_EQ(form_->UpDown1.Position(), 310);
}

// What the system shows in the box, not what the form holds: the control's own text.
std::wstring Shown(const TEdit& box)
{
    wchar_t text[64] = {};
    GetWindowTextW(HandleOf(box), text, 64);
    return text;
}

// The keys reach the box, as the copy at the end shows: only the program writes it.
TEST_F(Controls, TypingPastingAndCuttingChangeNoBoxWhichSelectsAndCopies)
{
    const HWND window = HandleOf(*form_);
    FocusBox(form_->Edit1);
    Type(L"123");
    Key(VK_BACK);
    Key(VK_DELETE);
    ASSERT_TRUE(PutOnClipboard(window, L"999"));
    Key('V', true);
    Key(VK_INSERT, false, true);
    Key(VK_HOME);
    Key(VK_END, false, true);
    Key('X', true);
    RunEventsFor(200);
    EXPECT_EQ(Shown(form_->Edit1), L"300");
    EXPECT_EQ(form_->Edit1.Text(), "300");
    Key(VK_HOME);
    Key(VK_END, false, true);
    Key('C', true);
    RunEventsFor(200);
    EXPECT_EQ(FromClipboard(window), L"300");
}

// A real drag, with the mouse: text picked up beside the box, carried over it and let go there.
TEST_F(Controls, TextDroppedOnABoxChangesNothing)
{
    const TDragEnd dragged = DragText(HandleOf(*form_), {5, 5}, HandleOf(form_->Edit1), L"999");
    RunEventsFor(200);
    EXPECT_EQ(dragged.Ended, DRAGDROP_S_DROP) << "the drag ended with the button let go";
    EXPECT_EQ(dragged.Effect, static_cast<DWORD>(DROPEFFECT_NONE)) << "the box took the text";
    EXPECT_EQ(Shown(form_->Edit1), L"300");
    EXPECT_EQ(form_->Edit1.Text(), "300");
}

TEST_F(Controls, TabGoesRoundInTheLayoutsOrder)
{
    const std::vector<const TWinControl*> order{&form_->Edit1,   &form_->Edit2,   &form_->Edit3,    &form_->UpDown1,
                                                &form_->UpDown2, &form_->CheckBox1, &form_->Edit1};
    for (std::size_t i = 1; i < order.size(); ++i) {
        Key(VK_TAB);
        EXPECT_TRUE(RunEventsUntil([&] { return order[i]->Focused(); }, 2000)) << order[i]->Name();
    }
}

TEST_F(Controls, UpAndDownOnTheFocusedArrowsStepThem)
{
    for (int i = 0; i < 4; ++i)
        Key(VK_TAB);
    ASSERT_TRUE(RunEventsUntil([&] { return form_->UpDown2.Focused(); }));
    Key(VK_DOWN);
    RunEventsUntil([&] { return form_->UpDown2.Position() == 170; });
    EXPECT_EQ(form_->Edit2.Text(), "170");
}

TEST_F(Controls, RandomTickedGivesANewPhaseAtEachWrapAndTheArrowsStepOnFromIt)
{
    Click(HandleOf(form_->CheckBox1), {5, 5});
    ASSERT_TRUE(RunEventsUntil([&] { return form_->CheckBox1.Checked(); }));
    std::set<int> phases;
    for (int wrap = 0; wrap < 4; ++wrap) {
        for (int tick = 0; tick < 200; ++tick)
            form_->Timer1.Fire();
        const int phase = form_->UpDown2.Position();
        EXPECT_GE(phase, -180);
        EXPECT_LE(phase, 179);
        EXPECT_EQ(form_->Edit2.Text(), std::to_string(phase));
        phases.insert(phase);
    }
    EXPECT_GT(phases.size(), 1u) << "four wraps, one phase";
    const int drawn = form_->UpDown2.Position();
    ClickArrow(form_->UpDown2, drawn <= 170 ? +1 : -1);
    EXPECT_EQ(std::abs(form_->UpDown2.Position() - drawn), 10);
}

} // namespace
