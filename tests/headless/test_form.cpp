// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The retained-pixel form: handlers draw at once, moved graphic controls get their old and new
// areas repainted after the handler, resizing keeps the picture, activation runs once, an
// exception in a handler is reported and its event abandoned, the timer ticks at its interval.
#include "platform/core/Application.h"
#include "platform/core/Conversions.h"
#include "platform/core/Form.h"
#include "platform/core/GraphicControls.h"
#include "platform/core/Timer.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/headless/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace pictures;

namespace {

using Events = std::vector<std::string>;

class ProbeForm : public TForm {
public:
    ProbeForm()
        : Shape1(*this, "Shape1", Bounds(20, 20, 8, 8), clRed)
        , Timer1(*this, 1000, [this] { Timer1Timer(); })
    {
        SetDesignPlace(Bounds(0, 0, 100, 80));
        SetColor(clWhite);
        Timer1.SetEnabled(false);
        OnActivate = [this] { events.emplace_back("activate"); };
    }

    void Timer1Timer()
    {
        events.emplace_back("tick");
        if (OnTick)
            OnTick();
    }

    void PaintEverythingBlack()
    {
        Canvas.Brush.Color = clBlack;
        Canvas.FillRect({0, 0, 100, 80});
    }

    long Ticks() const { return std::count(events.begin(), events.end(), "tick"); }

    TShape Shape1;
    TTimer Timer1;
    Events events;
    std::function<void()> OnTick;
};

headless::TSession& Session()
{
    return headless::TSession::Instance();
}

TEST(Form, MovedShapeRepaintsTheAreaItLeftAndEntered)
{
    auto form = CreateFormObject<ProbeForm>();
    form->OnTick = [&form] {
        form->PaintEverythingBlack();
        form->Shape1.SetLeft(40);
    };
    form->Timer1.Fire();

    const TPicture& pixels = form->Pixels();
    EXPECT_EQ(pixels.Pixel(20, 20), White);
    EXPECT_EQ(pixels.Pixel(24, 24), White);
    EXPECT_EQ(pixels.Pixel(44, 24), Red);
    EXPECT_EQ(pixels.Pixel(40, 24), Black) << "the circle's outline";
    EXPECT_EQ(pixels.Pixel(40, 20), White) << "the box's corner, outside the circle";
    // Canvas drawing outside the two areas stays.
    EXPECT_EQ(pixels.Pixel(30, 24), Black);
    EXPECT_EQ(pixels.Pixel(60, 60), Black);
}

TEST(Form, UnchangedPositionRepaintsNothing)
{
    auto form = CreateFormObject<ProbeForm>();
    form->OnTick = [&form] {
        form->PaintEverythingBlack();
        form->Shape1.SetLeft(20);
        form->Shape1.SetTop(20);
    };
    form->Timer1.Fire();
    EXPECT_EQ(form->Pixels().Pixel(24, 24), Black);
}

// The window has no frame here, so its outer size is its client's; that Width() and Height()
// take in a desktop's frame is held in the Qt window's tests (test_qtformwindow).
TEST(Form, ResizeKeepsThePictureAndPaintsTheUncoveredPart)
{
    auto form = CreateFormObject<ProbeForm>();
    form->Show();
    Session().DeliverPending();
    form->OnTick = [&form] { form->PaintEverythingBlack(); };
    form->Timer1.Fire();

    headless::THeadlessWindow& window = headless::WindowOf(*form);
    window.Resize({150, 120});
    EXPECT_EQ(form->Width(), 150);
    EXPECT_EQ(form->Height(), 120);
    EXPECT_EQ(form->Pixels().Size(), (TDeviceSize{150, 120}));
    EXPECT_EQ(form->Pixels().Pixel(50, 50), Black);
    EXPECT_EQ(form->Pixels().Pixel(24, 24), Black);
    EXPECT_EQ(form->Pixels().Pixel(120, 100), White);
    EXPECT_EQ(form->Pixels().Pixel(50, 100), White);
    // And so does the picture the window shows.
    EXPECT_EQ(window.Shown().Pixel(50, 50), Black);
    EXPECT_EQ(window.Shown().Pixel(120, 100), White);
}

// The window activated again, after another was, runs nothing more.
TEST(Form, ActivationRunsOnceWhateverComesLater)
{
    auto form = CreateFormObject<ProbeForm>();
    headless::WindowOf(*form).Activate();
    headless::WindowOf(*form).Activate();
    form->Timer1.Fire();
    EXPECT_EQ(form->events, (Events{"activate", "tick"}));
}

TEST(Form, WithoutActivationTheFirstTimerEventRunsItFirst)
{
    auto form = CreateFormObject<ProbeForm>();
    form->Timer1.Fire();
    form->Timer1.Fire();
    headless::WindowOf(*form).Activate();
    EXPECT_EQ(form->events, (Events{"activate", "tick", "tick"}));
}

TEST(Form, ExceptionInAHandlerIsReportedAndTheEventAbandoned)
{
    auto form = CreateFormObject<ProbeForm>();
    // A box holding no number: StrToInt throws, and what follows it in the handler never runs.
    form->OnTick = [&form] {
        form->Shape1.SetLeft(60);
        form->Shape1.SetTop(StrToInt("abc"));
        form->Shape1.SetLeft(70);
    };
    const std::size_t reported = Session().Reports.size();
    form->Timer1.Fire();
    ASSERT_EQ(Session().Reports.size(), reported + 1);
    EXPECT_EQ(Session().Reports.back(), "\"abc\" nem érvényes egész szám");
    EXPECT_EQ(form->Shape1.Left(), 60);
    EXPECT_EQ(form->Shape1.Top(), 20);
    EXPECT_EQ(form->Pixels().Pixel(64, 24), Red);

    // The next event runs as any other.
    form->OnTick = nullptr;
    form->Timer1.Fire();
    EXPECT_EQ(form->events.size(), 3u);
    EXPECT_EQ(Session().Reports.size(), reported + 1);
}

// Text drawn before any brush is set fills its cells with the window's colour.
TEST(Form, CanvasBrushStartsInTheWindowColour)
{
    auto form = CreateFormObject<ProbeForm>();
    form->SetColor(clBtnFace);
    EXPECT_EQ(form->Canvas.Brush.Color, clBtnFace);
    EXPECT_EQ(form->Canvas.Brush.Style, bsSolid);
}

TEST(Form, TimerTicksAtItsIntervalWhileEnabled)
{
    auto form = CreateFormObject<ProbeForm>();
    EXPECT_FALSE(form->Timer1.Enabled());
    EXPECT_EQ(form->Timer1.Interval(), 1000);
    Session().Advance(3000);
    EXPECT_EQ(form->Ticks(), 0) << "a disabled timer ticks";

    form->Timer1.SetEnabled(true);
    Session().Advance(999);
    EXPECT_EQ(form->Ticks(), 0);
    Session().Advance(1);
    EXPECT_EQ(form->Ticks(), 1);
    Session().Advance(2000);
    EXPECT_EQ(form->Ticks(), 3);

    form->Timer1.SetEnabled(false);
    Session().Advance(3000);
    EXPECT_EQ(form->Ticks(), 3);
}

} // namespace
