// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows under Wine for a long time and in a storm. The storm is 5,000 seeded events of a
// user and a desktop, mixed with ticks: real clicks anywhere on the window and real keys (the
// arrows, Tab, typing, the zoom keys, F11, Escape), resizes from 1 x 1 to 2000 x 1500, minimising
// and restoring, moves to screens of other DPIs. After each, what must hold does: the picture
// covers the client area at the window's pixel ratio, the spin positions are in their ranges
// and their boxes show them. The seed is new every run and printed; STORM_SEED=<seed> replays
// it. The long run is 100,000 ticks, after which the process's private bytes are within 1 MB of
// what they were after 1,000.
#include "platform/core/Application.h"
#include "platform/core/Raster.h"
#include "platform/win32/Win32Window.h"
#include "Rividuzivozer/Main.h"
#include "tests/StormSeed.h"
#include "tests/win32/Harness.h"
#include "Vavedivurar/Main.h"

#include <gtest/gtest.h>
#include <psapi.h>

#include <cstdlib>
#include <iostream>
#include <random>

using namespace harness;

namespace {

TWin32Window& WindowOf(TForm& form)
{
    return dynamic_cast<TWin32Window&>(form.Window());
}

// What must hold of any form after any event; empty when it does.
std::string Broken(const TForm& form)
{
    const TSize client = form.Window().ClientSize();
    const double ratio = form.Window().PixelRatio();
    if (client.Empty())
        return "an empty client area";
    if (form.Pixels().Ratio() != ratio)
        return "the picture at another ratio than the window's";
    if (form.Pixels().Size() != raster::DeviceSize(client, ratio))
        return "the picture not the client area's size";
    if (!IsWindow(HandleOf(form)))
        return "the window is gone";
    wchar_t caption[128] = L"";
    GetWindowTextW(HandleOf(form), caption, 128);
    if ((std::wstring_view(caption).find(L"megállítva") != std::wstring_view::npos) != form.Paused())
        return "a caption that does not say whether it is paused";
    return {};
}

std::string Broken(const Rividuzivozer::TForm1& form)
{
    if (std::string broken = Broken(static_cast<const TForm&>(form)); !broken.empty())
        return broken;
    for (const auto* spin : {&form.UpDown1, &form.UpDown2}) {
        if (spin->Position() < spin->Min() || spin->Position() > spin->Max())
            return spin->Name() + " out of its range";
    }
    if (form.Edit1.Text() != std::to_string(form.UpDown1.Position())
        || form.Edit2.Text() != std::to_string(form.UpDown2.Position()) || form.Edit3.Text() != "300")
        return "a box that does not show its value";
    return {};
}

enum TStormEvent { Clicked, Typed, Copied, Zoomed, FullScreen, Resized, Minimised, MovedToADpi, Ticked };

// As often as a user and a desktop give them: clicks and keys much more than a new screen.
const std::discrete_distribution<int> StormEvents{{
    30, // Clicked
    25, // Typed
    3,  // Copied
    5,  // Zoomed
    2,  // FullScreen
    10, // Resized
    3,  // Minimised
    3,  // MovedToADpi
    22, // Ticked
}};

// One event of a user or of the desktop, drawn from `random`.
void StormEvent(TForm& form, TTimer& timer, std::mt19937& random)
{
    const HWND window = HandleOf(form);
    auto pick = [&random](int least, int most) { return std::uniform_int_distribution<int>(least, most)(random); };
    // P and L pause and step a teacher's way.
    static constexpr WORD Keys[] = {VK_UP, VK_DOWN, VK_TAB, VK_SPACE, 'A', '7', VK_BACK, VK_HOME, VK_END, 'P', 'L'};
    static constexpr UINT Dpis[] = {96, 120, 144, 192};
    std::discrete_distribution<int> events = StormEvents;
    switch (events(random)) {
    case Clicked: {
        RECT client;
        GetClientRect(window, &client);
        if (client.right > 0 && client.bottom > 0)
            Click(window, {pick(0, client.right - 1), pick(0, client.bottom - 1)});
        break;
    }
    case Typed:
        Key(Keys[pick(0, std::size(Keys) - 1)]);
        break;
    case Copied:
        Key('C', true);
        break;
    case Zoomed:
        Key(pick(0, 2) == 0 ? '0' : pick(0, 1) ? VK_OEM_PLUS : VK_OEM_MINUS, true);
        break;
    case FullScreen:
        Key(pick(0, 1) ? VK_F11 : VK_ESCAPE);
        break;
    case Resized:
        SetWindowPos(window, nullptr, 0, 0, pick(1, 2000), pick(1, 1500), SWP_NOMOVE | SWP_NOZORDER);
        break;
    case Minimised:
        ShowWindow(window, SW_MINIMIZE);
        RunEventsFor(1);
        ShowWindow(window, SW_RESTORE);
        break;
    case MovedToADpi: {
        RECT place;
        GetWindowRect(window, &place);
        const UINT dpi = Dpis[pick(0, std::size(Dpis) - 1)];
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&place));
        break;
    }
    case Ticked:
        for (int tick = pick(1, 20); tick > 0; --tick)
            timer.Fire();
        break;
    }
    RunEventsFor(1);
}

template <class Form>
void Storm(int events)
{
    auto form = CreateFormObject<Form>();
    form->Timer1.SetEnabled(false);
    ASSERT_TRUE(ShowAndActivate(*form));
    std::mt19937 random(StormSeed());
    for (int event = 1; event <= events; ++event) {
        StormEvent(*form, form->Timer1, random);
        const std::string broken = Broken(*form);
        ASSERT_EQ(broken, "") << "after event " << event;
    }
    // Taken back to where it began, the window is whole again.
    SetForegroundWindow(HandleOf(*form));
    while (WindowOf(*form).FullScreen() || WindowOf(*form).Zoom() != 1)
        WindowOf(*form).Carry(WindowOf(*form).FullScreen() ? TZoomCommand::LeaveFullScreen : TZoomCommand::Reset);
    form->Timer1.Fire();
    EXPECT_EQ(Broken(*form), "");
}

TEST(Storm, InterferenceWindowHoldsThroughFiveThousandEvents)
{
    Storm<Rividuzivozer::TForm1>(5000);
}

TEST(Storm, OscillatorWindowHoldsThroughFiveThousandEvents)
{
    Storm<Vavedivurar::TForm1>(5000);
}

SIZE_T PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    return counters.PrivateUsage;
}

template <class Form>
void LongRun()
{
    auto form = CreateFormObject<Form>();
    form->Timer1.SetEnabled(false);
    ASSERT_TRUE(ShowAndActivate(*form));
    SIZE_T after1000 = 0;
    for (int tick = 1; tick <= 100'000; ++tick) {
        form->Timer1.Fire();
        // Painted every hundredth tick: what changed meanwhile is shown together, as it is when
        // the system paints late. Each paint costs Wine a round trip to the X server.
        if (tick % 100 == 0)
            RunEventsFor(0);
        if (tick == 1000)
            after1000 = PrivateBytes();
    }
    const SIZE_T after100000 = PrivateBytes();
    EXPECT_LE(after100000, after1000 + (1u << 20)) << after1000 << " private bytes after 1,000 ticks, "
                                                   << after100000 << " after 100,000";
    EXPECT_EQ(Broken(*form), "");
}

TEST(LongRun, InterferenceWindowKeepsItsMemoryOverAHundredThousandTicks)
{
    LongRun<Rividuzivozer::TForm1>();
}

TEST(LongRun, OscillatorWindowKeepsItsMemoryOverAHundredThousandTicks)
{
    LongRun<Vavedivurar::TForm1>();
}

} // namespace
