// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pause and step, as a teacher uses them to talk about one moment: P or a click on the picture
// stops the clock, which then stands however long the class talks; L moves it one tick, a wrap
// and "Véletlen" included; the spin buttons still act, their change drawn at once at the
// standing clock; P again goes on from where it stood, catching nothing up. The caption and
// what a screen reader is told say it is paused.
#include "platform/core/Application.h"
#include "platform/core/Raster.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/WindowDesign.h"
#include "Vavedivurar/Main.h"
#include "Vavedivurar/WindowDesign.h"

#include <gtest/gtest.h>

namespace {

using headless::THeadlessWindow;
using headless::TSession;

TSession& Session()
{
    return TSession::Instance();
}

template <class Form>
std::unique_ptr<Form> Shown()
{
    auto form = CreateFormObject<Form>();
    form->Show();
    Session().DeliverPending();
    return form;
}

bool SamePixelsIn(const TPicture& a, const TPicture& b, const TRect& logical)
{
    const TDeviceRect area = raster::ToDevice(logical, a.Ratio());
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

TEST(Pause, TheClockStandsAndThePictureWithIt)
{
    const auto form = Shown<Rividuzivozer::TForm1>();
    THeadlessWindow& window = headless::WindowOf(*form);
    Session().Advance(1000);
    const double stood = form->Model.SimTime;
    EXPECT_TRUE(window.PressKey(TKey::P));
    EXPECT_TRUE(form->Paused());
    EXPECT_EQ(window.Caption(), "Rividuzivozer – megállítva");
    EXPECT_EQ(window.AccessibleDescription().rfind("Megállítva", 0), 0u) << window.AccessibleDescription();
    const TPicture before = window.Shown().Copy();
    const long long ticks = Session().TimerEvents();
    Session().Advance(100 * Rividuzivozer::TimerInterval);
    EXPECT_EQ(form->Model.SimTime, stood);
    EXPECT_EQ(Session().TimerEvents(), ticks);
    EXPECT_TRUE(SamePixels(window.Shown(), before));
}

TEST(Pause, ResumingGoesOnFromWhereItStood)
{
    const auto form = Shown<Rividuzivozer::TForm1>();
    THeadlessWindow& window = headless::WindowOf(*form);
    Session().Advance(1000);
    window.PressKey(TKey::P);
    Session().Advance(3000);
    const double stood = form->Model.SimTime;
    const long long ticks = Session().TimerEvents();
    window.PressKey(TKey::P);
    EXPECT_FALSE(form->Paused());
    EXPECT_EQ(window.Caption(), "Rividuzivozer");
    Session().Advance(Rividuzivozer::TimerInterval - 1);
    EXPECT_EQ(Session().TimerEvents(), ticks) << "the paused time is not made up";
    Session().Advance(1);
    EXPECT_EQ(Session().TimerEvents(), ticks + 1);
    EXPECT_EQ(form->Model.SimTime, stood + 0.05);
}

TEST(Pause, AClickOnThePicturePausesAndAnotherResumes)
{
    const auto form = Shown<Vavedivurar::TForm1>();
    THeadlessWindow& window = headless::WindowOf(*form);
    Session().Advance(200);
    window.ClickPicture();
    EXPECT_TRUE(form->Paused());
    EXPECT_EQ(window.Caption(), "Harmonikus oszcillátor – megállítva");
    const double stood = form->Model.SimTime;
    Session().Advance(500);
    EXPECT_EQ(form->Model.SimTime, stood);
    window.ClickPicture();
    EXPECT_FALSE(form->Paused());
    Session().Advance(Vavedivurar::TimerInterval);
    EXPECT_EQ(form->Model.SimTime, stood + 0.01);
}

TEST(Pause, KeysWithCtrlOrAltAreNotTheFormsToTake)
{
    const auto form = Shown<Rividuzivozer::TForm1>();
    THeadlessWindow& window = headless::WindowOf(*form);
    EXPECT_FALSE(window.PressKey(TKey::P, {.Control = true}));
    EXPECT_FALSE(window.PressKey(TKey::P, {.Alt = true}));
    EXPECT_FALSE(window.PressKey(TKey::L));
    EXPECT_FALSE(form->Paused());
    EXPECT_TRUE(window.PressKey(TKey::P, {.Shift = true}));
    EXPECT_TRUE(form->Paused());
}

TEST(Step, AdvancesExactlyOneTickWhilePausedOnly)
{
    const auto form = Shown<Vavedivurar::TForm1>();
    THeadlessWindow& window = headless::WindowOf(*form);
    Session().Advance(100);
    window.PressKey(TKey::L);
    window.PressKey(TKey::P);
    const double stood = form->Model.SimTime;
    const int trailX = form->Model.TrailX;
    EXPECT_TRUE(window.PressKey(TKey::L));
    EXPECT_EQ(form->Model.SimTime, stood + 0.01);
    EXPECT_NE(form->Model.TrailX, trailX);
    window.PressKey(TKey::L);
    EXPECT_EQ(form->Model.SimTime, stood + 0.01 + 0.01);
    Session().Advance(1000);
    EXPECT_EQ(form->Model.SimTime, stood + 0.01 + 0.01);
}

TEST(Step, AcrossAWrapDrawsANewRandomPhase)
{
    const auto form = Shown<Rividuzivozer::TForm1>();
    THeadlessWindow& window = headless::WindowOf(*form);
    form->PhaseRandom = [] { return 0.75; }; // Trunc(0.75 * 360 - 180): 90
    Session().Advance(199 * Rividuzivozer::TimerInterval);
    window.PressKey(TKey::P);
    window.ControlAs<headless::THeadlessCheckBox>("CheckBox1").Click();
    EXPECT_EQ(form->Edit2.Text(), "180");
    window.PressKey(TKey::L);
    EXPECT_EQ(form->Model.SimTime, 0.0);
    EXPECT_EQ(form->Edit2.Text(), "90");
    EXPECT_EQ(form->UpDown2.Position(), 90);
}

TEST(Pause, AValueChangedWhilePausedIsDrawnAtOnceAtTheStandingClock)
{
    const auto form = Shown<Rividuzivozer::TForm1>();
    THeadlessWindow& window = headless::WindowOf(*form);
    Session().Advance(2500);
    window.PressKey(TKey::P);
    const double stood = form->Model.SimTime;
    const TPicture before = window.Shown().Copy();
    auto& arrows = window.ControlAs<headless::THeadlessSpinArrows>("UpDown1");
    arrows.Press(+1);
    arrows.Release();
    Session().DeliverPending();
    EXPECT_EQ(form->Edit1.Text(), "310");
    EXPECT_EQ(form->Model.SimTime, stood);
    EXPECT_TRUE(SamePixelsIn(window.Shown(), before, form->Bevel1.BoundsRect())) << "wave 1 does not change";
    EXPECT_FALSE(SamePixelsIn(window.Shown(), before, form->Bevel2.BoundsRect())) << "wave 2 is drawn anew";

    // As a running window draws those values at that clock.
    const auto running = Shown<Rividuzivozer::TForm1>();
    running->UpDown1.SetPosition(310);
    running->Model.SimTime = stood - 0.05;
    running->Timer1.Fire();
    EXPECT_EQ(running->Model.SimTime, stood);
    for (const TBevel* panel : {&form->Bevel1, &form->Bevel2, &form->Bevel3})
        EXPECT_TRUE(SamePixelsIn(window.Shown(), running->Pixels(), panel->BoundsRect())) << panel->Name();
}

// A zoom gives the picture a new pixel ratio, and it is painted afresh: paused, the panels are
// drawn again at once at the standing clock, as a running window draws them at that zoom.
TEST(Pause, APictureZoomedWhilePausedIsDrawnAtOnceAtTheStandingClock)
{
    const auto form = Shown<Rividuzivozer::TForm1>();
    THeadlessWindow& window = headless::WindowOf(*form);
    Session().Advance(2500);
    window.PressKey(TKey::P);
    const double stood = form->Model.SimTime;
    window.SetZoom(2);
    Session().DeliverPending();
    EXPECT_EQ(form->Model.SimTime, stood);

    const auto running = Shown<Rividuzivozer::TForm1>();
    headless::WindowOf(*running).SetZoom(2);
    Session().DeliverPending();
    running->Model.SimTime = stood - 0.05;
    running->Timer1.Fire();
    for (const TBevel* panel : {&form->Bevel1, &form->Bevel2, &form->Bevel3})
        EXPECT_TRUE(SamePixelsIn(window.Shown(), running->Pixels(), panel->BoundsRect())) << panel->Name();
}

// The oscillator's scene, paused and zoomed: its axes and dots drawn again at once where the
// standing clock puts them, not left blank until it resumes; the trail starts again on resuming.
TEST(Pause, AnOscillatorZoomedWhilePausedShowsItsSceneAtOnce)
{
    const auto form = Shown<Vavedivurar::TForm1>();
    THeadlessWindow& window = headless::WindowOf(*form);
    Session().Advance(700);
    window.PressKey(TKey::P);
    const Vavedivurar::Oscillator stood = form->Model;
    window.SetZoom(2);
    Session().DeliverPending();
    EXPECT_EQ(form->Model.SimTime, stood.SimTime);

    const TPicture& shown = window.Shown();
    auto pixelAt = [&shown](int x, int y) {
        const TDeviceRect at = raster::ToDevice(Bounds(x, y, 1, 1), shown.Ratio());
        return shown.Pixel(at.Left, at.Top) & 0xFFFFFF;
    };
    // The phase space's horizontal axis, left of the dots' reach.
    EXPECT_EQ(pixelAt(20, form->Height() / 2), 0x000000u);
    // The dots, where the standing clock puts them, in their colours.
    const Vavedivurar::Offsets offsets = stood.ComputeOffsets();
    const TRect red = form->Shape1.BoundsRect();
    const TRect blue = form->Shape2.BoundsRect();
    EXPECT_EQ(red.Left, Vavedivurar::ConfigurationDotEdge(form->Width() / 2, offsets.s0));
    EXPECT_EQ(blue.Top, Vavedivurar::PhaseDotEdge(form->Height() / 2, offsets.c0));
    EXPECT_EQ(pixelAt(red.Left + 3, red.Top + 3), 0xFF0000u);
    EXPECT_EQ(pixelAt(blue.Left + 3, blue.Top + 3), 0x0000FFu);
}

} // namespace
