// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Rividuzivozer form as its user meets it: its layout, the spin buttons and their limits,
// the read-only boxes, the tab order, the random phase on a wrap of the clock, the one-time
// activation, the tick rate, and what each tick paints.
#include "platform/core/Application.h"
#include "platform/core/Raster.h"
#include "platform/core/RecordedPicture.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/PanelPlotter.h"
#include "tests/headless/Pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace pictures;
using headless::THeadlessCheckBox;
using headless::THeadlessEdit;
using headless::THeadlessLabel;
using headless::THeadlessSpinArrows;
using headless::THeadlessWindow;
using headless::TSession;
using Rividuzivozer::TForm1;

namespace {

// One session serves the whole process, so its clock, clipboard and event count carry over from
// test to test. Tests that count therefore take a value first and compare the difference.
TSession& Session()
{
    return TSession::Instance();
}

// The form made with its timer stopped, so that a test ticks it by hand; shown and activated
// where a test asks.
class InterferenceForm : public testing::Test {
protected:
    // Nothing is shown or activated here, which lets a test watch the form before its first
    // activation. The window is looked up from the form, so form_ must be initialized before
    // window_.
    InterferenceForm()
        : form_(CreateFormObject<TForm1>())
        , window_(headless::WindowOf(*form_))
    {
        // With the timer stopped, advancing the session's clock cannot add ticks of its own;
        // Fire() still runs the handler by hand.
        form_->Timer1.SetEnabled(false);
    }

    // Delivering what is pending lets the activation run before the test goes on, so the model's
    // clock stands at 0 on return.
    void Show()
    {
        form_->Show();
        Session().DeliverPending();
    }

    // The session's clock does not move here, only the model's, by 0.05 a tick. On a form not yet
    // activated the first tick also runs the activation, which sets the clock to 0 before that
    // step.
    void Tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            form_->Timer1.Fire();
    }

    THeadlessSpinArrows& Spin(const std::string& name) const { return window_.ControlAs<THeadlessSpinArrows>(name); }
    THeadlessEdit& Box(const std::string& name) const { return window_.ControlAs<THeadlessEdit>(name); }
    THeadlessCheckBox& Random() const { return window_.ControlAs<THeadlessCheckBox>("CheckBox1"); }

    // A pointer pressed on an arrow and let go at once, `times` over.
    void Click(const std::string& spin, int direction, int times) const
    {
        for (int i = 0; i < times; ++i) {
            Spin(spin).Press(direction);
            Spin(spin).Release();
        }
    }

    // Cuts one panel out of a picture. The bevel's bounds are in logical pixels and the picture is
    // in device pixels, hence the conversion by the picture's ratio. The number must be 1, 2 or 3:
    // the lookup's result is used unchecked.
    TPicture Panel(const TPicture& pixels, int number) const
    {
        const std::string bevel = "Bevel" + std::to_string(number);
        return pixels.Copy(raster::ToDevice(form_->FindGraphicControl(bevel)->BoundsRect(), pixels.Ratio()));
    }

    // Declared before window_, because members are initialized in the order of their declaration
    // and window_ is obtained from *form_.
    std::unique_ptr<TForm1> form_;
    THeadlessWindow& window_;
};

// One row of the layout. Text is compared for labels, boxes and check boxes; the spin arrows' rows
// leave it empty and it is not looked at.
struct TControlPlace {
    std::string Name;
    TRect Bounds;
    std::string Text; // a label's caption, a box's text, a check box's caption
};

// GoogleTest finds this by argument-dependent lookup and names the row in a failure instead of
// dumping its bytes.
void PrintTo(const TControlPlace& row, std::ostream* out)
{
    *out << row.Name;
}

class ControlPlaces : public InterferenceForm, public testing::WithParamInterface<TControlPlace> {};

TEST_P(ControlPlaces, StandsAtItsPlaceShowingItsText)
{
    const TControlPlace& expected = GetParam();
    headless::THeadlessControl* control = window_.Control(expected.Name);
    // An ASSERT rather than an EXPECT, since the lines below dereference the pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Bounds(), expected.Bounds);
    // The control's own kind decides which text is compared. Spin arrows match none of the three
    // casts, so for them the bounds alone are checked.
    if (auto* label = dynamic_cast<THeadlessLabel*>(control)) {
        EXPECT_EQ(label->Text(), expected.Text);
    }
    if (auto* box = dynamic_cast<THeadlessEdit*>(control)) {
        EXPECT_EQ(box->Text(), expected.Text);
    }
    if (auto* check = dynamic_cast<THeadlessCheckBox*>(control)) {
        EXPECT_EQ(check->Text(), expected.Text);
        EXPECT_FALSE(check->Checked());
    }
}

// Each spin stands against the right edge of its box: Edit1 starts at 360 and is 57 wide, so
// UpDown1 starts at 417. The row's name becomes part of the test's name, so it must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Interference, ControlPlaces,
                         testing::Values(TControlPlace{"Label3", Bounds(352, 16, 77, 18), "Frekvencia"},
                                         TControlPlace{"Edit3", Bounds(352, 32, 57, 26), "300"},
                                         TControlPlace{"Label1", Bounds(360, 104, 77, 18), "Frekvencia"},
                                         TControlPlace{"Edit1", Bounds(360, 120, 57, 26), "300"},
                                         TControlPlace{"UpDown1", Bounds(417, 120, 15, 21), ""},
                                         TControlPlace{"Label2", Bounds(360, 152, 38, 18), "Fázis"},
                                         TControlPlace{"Edit2", Bounds(360, 168, 57, 26), "180"},
                                         TControlPlace{"UpDown2", Bounds(417, 168, 15, 21), ""},
                                         TControlPlace{"CheckBox1", Bounds(360, 200, 81, 17), "Véletlen"}),
                         [](const testing::TestParamInfo<TControlPlace>& info) { return info.param.Name; });

// Bevels are graphic controls, looked up through the form and not through the window as the
// controls above are.
TEST_F(InterferenceForm, PanelsStandAtTheirPlaces)
{
    const std::vector<std::pair<std::string, TRect>> panels{
        {"Bevel1", Bounds(8, 16, 329, 89)},
        {"Bevel2", Bounds(8, 112, 329, 89)},
        {"Bevel3", Bounds(8, 208, 329, 177)},
    };
    for (const auto& [name, bounds] : panels) {
        const TGraphicControl* bevel = form_->FindGraphicControl(name);
        ASSERT_NE(bevel, nullptr) << name;
        EXPECT_EQ(bevel->BoundsRect(), bounds) << name;
    }
}

TEST_F(InterferenceForm, WindowAtItsDesignPlaceAndSize)
{
    Show();
    EXPECT_EQ(window_.Caption(), "Rividuzivozer");
    EXPECT_EQ(window_.PlacedAt(), Bounds(229, 147, 451, 418));
    EXPECT_EQ(form_->Width(), 451);
    EXPECT_EQ(form_->Height(), 418);
    EXPECT_EQ(form_->Color(), clBtnFace);
    EXPECT_EQ(window_.Font().Name, "Arial");
    EXPECT_EQ(window_.Font().Size, 12);
}

struct TSpinLimits {
    std::string Name;
    int Minimum, Maximum, Position;
};

void PrintTo(const TSpinLimits& row, std::ostream* out)
{
    *out << row.Name;
}

class SpinLimits : public InterferenceForm, public testing::WithParamInterface<TSpinLimits> {};

TEST_P(SpinLimits, RangeStepAndStart)
{
    const TSpinLimits& expected = GetParam();
    // Any name other than UpDown1 selects UpDown2, so a row for a further spin needs this choice
    // extended.
    const TUpDown& spin = expected.Name == "UpDown1" ? form_->UpDown1 : form_->UpDown2;
    EXPECT_EQ(spin.Min(), expected.Minimum);
    EXPECT_EQ(spin.Max(), expected.Maximum);
    EXPECT_EQ(spin.Position(), expected.Position);
    EXPECT_EQ(spin.Increment(), 10);
}

INSTANTIATE_TEST_SUITE_P(Interference, SpinLimits,
                         testing::Values(TSpinLimits{"UpDown1", 200, 500, 300}, TSpinLimits{"UpDown2", -180, 180, 180}),
                         [](const testing::TestParamInfo<TSpinLimits>& info) { return info.param.Name; });

TEST_F(InterferenceForm, FocusStartsInEdit1AndTabsInOrder)
{
    Show();
    ASSERT_NE(window_.FocusedControl(), nullptr);
    EXPECT_EQ(window_.FocusedControl()->Name(), "Edit1");
    // The list ends with Edit1 again to show that the sixth Tab closes the ring.
    for (const std::string next : {"Edit2", "Edit3", "UpDown1", "UpDown2", "CheckBox1", "Edit1"}) {
        window_.Tab();
        ASSERT_NE(window_.FocusedControl(), nullptr);
        EXPECT_EQ(window_.FocusedControl()->Name(), next);
    }
}

struct TArrowClicks {
    std::string Label;
    std::string Spin, Box;
    int Ups, Downs;
    int Position;
};

void PrintTo(const TArrowClicks& row, std::ostream* out)
{
    *out << row.Label;
}

class ArrowClicks : public InterferenceForm, public testing::WithParamInterface<TArrowClicks> {};

TEST_P(ArrowClicks, StepWithoutWrapping)
{
    const TArrowClicks& clicks = GetParam();
    // The ups come before the downs, and the order counts: 25 ups from 300 stop at 500 and one
    // down then gives 490. If the surplus clicks were remembered, the result would be 540.
    Click(clicks.Spin, +1, clicks.Ups);
    Click(clicks.Spin, -1, clicks.Downs);
    const TUpDown& spin = clicks.Spin == "UpDown1" ? form_->UpDown1 : form_->UpDown2;
    EXPECT_EQ(spin.Position(), clicks.Position);
    EXPECT_EQ(Box(clicks.Box).Text(), std::to_string(clicks.Position));
}

// With a step of 10 the frequency is 20 clicks from its top and 10 from its bottom, and the phase
// 36 from its bottom, so 25, 15 and 40 clicks all run past a limit.
INSTANTIATE_TEST_SUITE_P(
    Interference, ArrowClicks,
    testing::Values(TArrowClicks{"FrequencyOneUp", "UpDown1", "Edit1", 1, 0, 310},
                    TArrowClicks{"FrequencyStopsAt500", "UpDown1", "Edit1", 25, 0, 500},
                    TArrowClicks{"FrequencyStopsAt200", "UpDown1", "Edit1", 0, 15, 200},
                    TArrowClicks{"FrequencyBackFromTheTop", "UpDown1", "Edit1", 25, 1, 490},
                    TArrowClicks{"PhaseStopsAt180", "UpDown2", "Edit2", 1, 0, 180},
                    TArrowClicks{"PhaseOneDown", "UpDown2", "Edit2", 0, 1, 170},
                    TArrowClicks{"PhaseStopsAtMinus180", "UpDown2", "Edit2", 0, 40, -180}),
    [](const testing::TestParamInfo<TArrowClicks>& info) { return info.param.Label; });

TEST_F(InterferenceForm, ArrowKeysStepTheSpinOfTheFocusedBox)
{
    Show();
    // Key() tells whether the key was taken. The focus is in Edit1 after showing, so the two
    // presses take 300 to 320.
    EXPECT_TRUE(window_.Key("Up"));
    window_.Key("Up");
    EXPECT_EQ(Box("Edit1").Text(), "320");
    window_.Tab();
    EXPECT_TRUE(window_.Key("Down"));
    EXPECT_EQ(Box("Edit2").Text(), "170");
    EXPECT_EQ(form_->UpDown2.Position(), 170);
    // A held key, repeated by the system, steps by the same size each time.
    for (int i = 0; i < 5; ++i)
        window_.Key("Down");
    EXPECT_EQ(Box("Edit2").Text(), "120");
    EXPECT_EQ(form_->UpDown2.Position(), 120);
    EXPECT_EQ(Box("Edit3").Text(), "300");
    window_.Tab();
    EXPECT_FALSE(window_.Key("Up")) << "the fixed frequency's box has no spin";
    EXPECT_EQ(Box("Edit3").Text(), "300");
}

// What the user did to the box refused, its text stays as the form holds it, also after a tick.
TEST_F(InterferenceForm, BoxesRefuseTypingPastingAndDropping)
{
    THeadlessEdit& box = Box("Edit2");
    // The clipboard gets text first, so that the paste is refused with something there to insert.
    Session().Clipboard = "abc";
    EXPECT_FALSE(box.Type("12x-"));
    EXPECT_FALSE(box.Paste());
    EXPECT_FALSE(box.Drop("abc"));
    EXPECT_EQ(box.Text(), "180");
    Tick();
    EXPECT_EQ(box.Text(), "180");
    EXPECT_EQ(form_->Edit2.Text(), "180");
    EXPECT_EQ(form_->UpDown2.Position(), 180);
}

// Draw is what the random source returns and Phase what it must become: Draw * 360 - 180, cut
// toward zero. So 0.6028 gives 37.008 and then 37, while 175.5 and -175.5 give 175 and -175, which
// rounding down would not.
struct TRandomPhase {
    std::string Label;
    double Draw;
    int Phase;
    int Ups, Downs;
    int AfterClicks;
};

void PrintTo(const TRandomPhase& row, std::ostream* out)
{
    *out << row.Label;
}

class RandomPhaseOnAWrap : public InterferenceForm, public testing::WithParamInterface<TRandomPhase> {};

// Drawn on the wrap, shown in the box, and the arrows go on from it, stopping at the limits.
TEST_P(RandomPhaseOnAWrap, IsShownAndSpunOnFrom)
{
    const TRandomPhase& expected = GetParam();
    const double draw = expected.Draw;
    // A fixed draw in place of the random source makes the phase predictable.
    form_->PhaseRandom = [draw] { return draw; };
    Random().Click();
    EXPECT_TRUE(Random().Checked());
    EXPECT_TRUE(form_->CheckBox1.Checked());
    // After 199 ticks the clock is at about 9.95 and no phase has been drawn yet; the 200th tick
    // reaches the end of the cycle and wraps.
    Tick(199);
    EXPECT_EQ(Box("Edit2").Text(), "180");
    Tick();
    EXPECT_EQ(form_->Model.SimTime, 0.0);
    EXPECT_EQ(form_->UpDown2.Position(), expected.Phase);
    EXPECT_EQ(Box("Edit2").Text(), std::to_string(expected.Phase));

    Click("UpDown2", +1, expected.Ups);
    Click("UpDown2", -1, expected.Downs);
    EXPECT_EQ(Box("Edit2").Text(), std::to_string(expected.AfterClicks));
}

// Off the multiples of 10 a click still stops at the limit itself: 175 + 10 is held at 180, and
// -175 - 10 at -180.
INSTANTIATE_TEST_SUITE_P(Interference, RandomPhaseOnAWrap,
                         testing::Values(TRandomPhase{"ThirtySevenThenUp", 0.6028, 37, 1, 0, 47},
                                         TRandomPhase{"UpStopsAt180", (175.5 + 180) / 360, 175, 3, 0, 180},
                                         TRandomPhase{"DownStopsAtMinus180", (-175.5 + 180) / 360, -175, 0, 2, -180},
                                         TRandomPhase{"ZeroDrawGivesMinus180", 0.0, -180, 0, 1, -180}),
                         [](const testing::TestParamInfo<TRandomPhase>& info) { return info.param.Label; });

TEST_F(InterferenceForm, PhaseChosenWithTheSpinSurvivesWrapsWithTheSwitchOff)
{
    // Were a phase drawn in spite of the switch, 0.25 would put -90 in the box, clearly apart from
    // the 120 that six clicks down from 180 leave.
    form_->PhaseRandom = [] { return 0.25; };
    Click("UpDown2", -1, 6);
    // Three whole cycles of 200 ticks, so three wraps.
    Tick(600);
    EXPECT_EQ(Box("Edit2").Text(), "120");
    EXPECT_EQ(form_->UpDown2.Position(), 120);
}

// The wrapping tick paints the panels at clock 0, never at a clock above 10: just as the plotter
// paints them for a model whose clock stands at 0.
TEST_F(InterferenceForm, WrappingTickPaintsThePanelsAtClockZero)
{
    Tick(199);
    // The expected picture starts as a copy of the form's, so everything outside the panels agrees
    // and only the three repainted panels can differ.
    TRecordedPicture atZero(form_->Pixels().Copy());
    TCanvas canvas(atZero);
    for (int curve = 1; curve <= 3; ++curve) {
        const TRect bevel = form_->FindGraphicControl("Bevel" + std::to_string(curve))->BoundsRect();
        Rividuzivozer::DrawPanel(canvas, bevel, curve, Rividuzivozer::WaveModel(), {});
    }
    // At 9.95 the form's panels must still differ from those at clock 0; otherwise the equality
    // after the next tick would prove nothing.
    EXPECT_FALSE(SamePixels(form_->Pixels(), atZero.Pixels()));
    Tick();
    EXPECT_EQ(form_->Model.SimTime, 0.0);
    EXPECT_TRUE(SamePixels(form_->Pixels(), atZero.Pixels()));
    EXPECT_EQ(form_->Pixels().Pixel(42, 21), Red);
}

// Shown, the window is activated and the clock starts again; activated again later (restored,
// or given back the focus), it goes on.
TEST_F(InterferenceForm, ActivationResetsTheClockOnceOnly)
{
    // A value the reset must visibly change, since a new clock at 0 could not show whether the
    // reset ran.
    form_->Model.SimTime = 5;
    Show();
    EXPECT_EQ(form_->Model.SimTime, 0.0);
    Tick(10);
    window_.Activate();
    Session().DeliverPending();
    // Ten ticks of 0.05 since the reset.
    EXPECT_LT(std::abs(form_->Model.SimTime - 0.5), 1e-9);
}

TEST_F(InterferenceForm, FirstTickRunsTheResetWhenNoActivationCame)
{
    form_->Model.SimTime = 7;
    EXPECT_FALSE(form_->Activated());
    Tick();
    // The reset comes before the step: 0 + 0.05 is exact, whereas a tick without the reset would
    // give 7.05.
    EXPECT_EQ(form_->Model.SimTime, 0.05);
}

// Twenty ticks a second of the session's clock, each moving the model's clock by 0.05.
TEST(InterferenceTimer, TicksEveryFiftyMilliseconds)
{
    auto form = CreateFormObject<TForm1>();
    form->Show();
    Session().DeliverPending();
    const long long before = Session().TimerEvents();
    Session().Advance(1000);
    EXPECT_EQ(Session().TimerEvents() - before, 20);
    EXPECT_LT(std::abs(form->Model.SimTime - 1.0), 1e-9);
}

// A new frequency for wave 2 shows in panels 2 and 3 from the next tick; panel 1 stays.
TEST_F(InterferenceForm, FrequencyOfWave2ChangesOnlyItsPanelsAtTheNextTick)
{
    // Activation has to be over before the clock is set, or the first tick would run it and throw
    // 3.95 away.
    form_->RunActivation();
    form_->Model.SimTime = 3.95;
    Tick();
    // Pixels() refers to the form's live picture, so the earlier state has to be copied to be
    // compared later.
    const TPicture before = form_->Pixels().Copy();
    Click("UpDown1", +1, 3);
    // Three clicks take the frequency from 300 to 330, yet the picture stays as it was until a
    // tick paints.
    EXPECT_TRUE(SamePixels(form_->Pixels(), before));

    // Set back so that both pictures are painted at the same clock, about 4.0; the frequency is
    // then the one thing that can make them differ.
    form_->Model.SimTime = 3.95;
    Tick();
    const TPicture& after = form_->Pixels();
    EXPECT_TRUE(SamePixels(Panel(after, 1), Panel(before, 1)));
    EXPECT_FALSE(SamePixels(Panel(after, 2), Panel(before, 2)));
    EXPECT_FALSE(SamePixels(Panel(after, 3), Panel(before, 3)));
    // Panel 2 would also differ if its wave had vanished, so the blue pixels are counted as well.
    EXPECT_GT(PixelsOf(Panel(after, 2), Blue).size(), 290u);
}

TEST_F(InterferenceForm, BevelsShowUntilTheFirstTick)
{
    const TPicture& pixels = form_->Pixels();
    EXPECT_EQ(pixels.Pixel(8, 16), ColorToRGB(clBtnShadow));
    // The bevel's last pixel at the lower right: 8 + 329 - 1 = 336 and 16 + 89 - 1 = 104.
    EXPECT_EQ(pixels.Pixel(336, 104), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(pixels.Pixel(100, 60), ColorToRGB(clBtnFace));
    Tick();
    EXPECT_EQ(form_->Pixels().Pixel(100, 30), White);
}

} // namespace
