// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interference window's controls in a user's hands: real clicks and keys through SendInput
// into the system's own controls, at the DPI of the prefix the test runs in. What every front end
// owes the controls (a hold's repeat, Up and Down, typing, pasting and dropping, Tab) is the
// contract's suite (contract_win32); here is what the program's own window adds: both spins' arrows
// hit at the DPI, each stepping its own box once a click and stopping at its limits; cutting and
// the system's Shift+Insert paste change no box; "Véletlen" gives a new random phase at each wrap
// of the clock, from which the system's arrows step on.
#include "platform/core/Application.h"
#include "Rividuzivozer/Main.h"
#include "tests/win32/Harness.h"
#include "tests/win32/TextTransfer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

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
