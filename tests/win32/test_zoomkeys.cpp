// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's zoom on Windows, with real keys: Ctrl++ and Ctrl+- step the zoom and the window
// grows and shrinks with it, holding the same logical client area; Ctrl+0 goes back to 1; F11
// fills the screen with the form fitted to it, where the zoom keys do nothing, and Escape
// leaves it with the zoom of before. At every zoom and DPI the picture is drawn at the new
// ratio: the panels shown are, pixel for pixel, those the form drew at that ratio (which
// tests/win32/test_panels.cpp holds to the recordings), no bitmap of another ratio scaled; the
// controls stand at their bounds times the ratio. A move to a screen of another DPI lays the
// window out again at that DPI.
#include "platform/core/Application.h"
#include "platform/core/Raster.h"
#include "platform/core/Zoom.h"
#include "platform/win32/Win32Window.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/WindowDesign.h"
#include "tests/win32/Harness.h"

#include <gtest/gtest.h>

using namespace harness;

namespace {

class Zoom : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        form_ = CreateFormObject<Rividuzivozer::TForm1>().release();
        form_->Timer1.SetEnabled(false);
        ASSERT_TRUE(ShowAndActivate(*form_));
        design_ = form_->Window().ClientSize();
    }

    void SetUp() override
    {
        ASSERT_NE(form_, nullptr);
        while (Window().FullScreen() || Window().Zoom() != 1)
            Window().Carry(Window().FullScreen() ? TZoomCommand::LeaveFullScreen : TZoomCommand::Reset);
        SetForegroundWindow(HandleOf(*form_));
        RunEventsFor(50);
    }

    static TWin32Window& Window() { return dynamic_cast<TWin32Window&>(form_->Window()); }
    static double Scale() { return Window().Dpi() / 96.0; }

    // Each key waits for the window to have carried it out.
    static void ZoomKey(WORD key, bool control)
    {
        const double zoom = Window().Zoom();
        const bool full = Window().FullScreen();
        Key(key, control);
        RunEventsUntil([&] { return Window().Zoom() != zoom || Window().FullScreen() != full; }, 1000);
    }

    static SIZE ClientDevice()
    {
        RECT client;
        GetClientRect(HandleOf(*form_), &client);
        return {client.right, client.bottom};
    }

    // After a tick, the pixels of the three panels as shown that are not those the form drew
    // at its ratio: a blank, stale or scaled panel has some.
    static int PanelPixelsNotAsDrawn()
    {
        form_->Timer1.Fire();
        UpdateWindow(HandleOf(*form_));
        const TPicture shown = ReadBack(HandleOf(*form_));
        const TPicture& drawn = form_->Pixels();
        int differing = 0;
        for (const TBevel* bevel : {&form_->Bevel1, &form_->Bevel2, &form_->Bevel3}) {
            const TDeviceRect area = Overlap(Overlap(raster::ToDevice(bevel->BoundsRect(), drawn.Ratio()), shown.Area()), drawn.Area());
            for (int y = area.Top; y < area.Bottom; ++y)
                for (int x = area.Left; x < area.Right; ++x)
                    differing += shown.Pixel(x, y) != (drawn.Pixel(x, y) | 0xFF000000U);
        }
        return differing;
    }

    static void ExpectLaidOutAt(double ratio)
    {
        EXPECT_DOUBLE_EQ(form_->Window().PixelRatio(), ratio);
        EXPECT_EQ(form_->Window().ClientSize(), design_) << "the same logical client area";
        const SIZE device = ClientDevice();
        EXPECT_NEAR(device.cx, design_.Width * ratio, 1);
        EXPECT_NEAR(device.cy, design_.Height * ratio, 1);
        EXPECT_EQ(form_->Pixels().Ratio(), ratio) << "the picture drawn at the new ratio";
        RECT box;
        GetWindowRect(HandleOf(form_->Edit1), &box);
        MapWindowPoints(nullptr, HandleOf(*form_), reinterpret_cast<POINT*>(&box), 2);
        const TDeviceRect expected = raster::ToDevice(form_->Edit1.BoundsRect(), ratio);
        EXPECT_EQ(TDeviceRect({box.left, box.top, box.right, box.bottom}), expected) << "a control at its bounds times the ratio";
        EXPECT_EQ(PanelPixelsNotAsDrawn(), 0) << "the panels shown pixel for pixel as drawn at the ratio";
    }

    static inline Rividuzivozer::TForm1* form_ = nullptr; // lives as long as the program
    static inline TSize design_;
};

TEST_F(Zoom, ControlPlusAndMinusStepTheZoomAndTheWindowWithIt)
{
    ExpectLaidOutAt(Scale());
    const std::vector<double> in{1.25, 1.5, 2};
    for (const double zoom : in) {
        ZoomKey(VK_OEM_PLUS, true);
        EXPECT_EQ(Window().Zoom(), zoom);
        ExpectLaidOutAt(Scale() * zoom);
    }
    ZoomKey(VK_OEM_MINUS, true);
    EXPECT_EQ(Window().Zoom(), 1.5);
    ExpectLaidOutAt(Scale() * 1.5);
    ZoomKey('0', true);
    EXPECT_EQ(Window().Zoom(), 1);
    ExpectLaidOutAt(Scale());
}

TEST_F(Zoom, F11FitsTheFormToTheScreenAndEscapeLeavesWithTheZoomOfBefore)
{
    ZoomKey(VK_OEM_PLUS, true);
    ASSERT_EQ(Window().Zoom(), 1.25);
    RECT before;
    GetWindowRect(HandleOf(*form_), &before);

    ZoomKey(VK_F11, false);
    ASSERT_TRUE(Window().FullScreen());
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(HandleOf(*form_), MONITOR_DEFAULTTONEAREST), &monitor);
    RECT shown;
    GetWindowRect(HandleOf(*form_), &shown);
    EXPECT_TRUE(EqualRect(&shown, &monitor.rcMonitor)) << "the window covers the screen";
    const double width = (monitor.rcMonitor.right - monitor.rcMonitor.left) / Scale();
    const double height = (monitor.rcMonitor.bottom - monitor.rcMonitor.top) / Scale();
    const double fit = zoom::Fit(width, height, Rividuzivozer::DesignPlace.Size());
    EXPECT_DOUBLE_EQ(Window().Zoom(), fit);
    EXPECT_EQ(form_->Window().ClientSize(), zoom::LogicalSize(width, height, fit));

    Key(VK_OEM_PLUS, true);
    RunEventsFor(200);
    EXPECT_DOUBLE_EQ(Window().Zoom(), fit) << "the zoom keys do nothing while full screen";

    ZoomKey(VK_ESCAPE, false);
    EXPECT_FALSE(Window().FullScreen());
    EXPECT_EQ(Window().Zoom(), 1.25);
    ExpectLaidOutAt(Scale() * 1.25);
    RECT after;
    GetWindowRect(HandleOf(*form_), &after);
    EXPECT_TRUE(EqualRect(&before, &after)) << "back where it was";
}

// As Windows tells a window that has moved to a screen of another DPI.
TEST_F(Zoom, AMoveToAScreenOfAnotherDpiLaysTheWindowOutAgain)
{
    const UINT before = Window().Dpi();
    const UINT other = before == 96 ? 192 : 96;
    RECT suggested;
    GetWindowRect(HandleOf(*form_), &suggested);
    SendMessageW(HandleOf(*form_), WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(Window().Dpi(), other);
    ExpectLaidOutAt(other / 96.0);
    SendMessageW(HandleOf(*form_), WM_DPICHANGED, MAKEWPARAM(before, before), reinterpret_cast<LPARAM>(&suggested));
    ExpectLaidOutAt(before / 96.0);
}

} // namespace
