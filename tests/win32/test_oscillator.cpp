// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The oscillator's scene in the real Windows window, read back from what the system shows, at
// the design size and after a resize, at the places the desktop draws it: the window's outer
// size is the design's, so its centre is the desktop's (141, 141); the red line on row 27 with
// the red dot on it, the axes, the blue dot on the ellipse, and the black trail all round it.
// Resized larger, the scene is drawn round the new centre from the next tick on, and what was
// drawn round the old one stays where it was.
#include "platform/core/Application.h"
#include "tests/win32/Harness.h"
#include "Vavedivurar/Main.h"

#include <gtest/gtest.h>

using namespace harness;

namespace {

constexpr TPixel Red = Opaque(clRed);
constexpr TPixel Blue = Opaque(clBlue);
constexpr TPixel Black = Opaque(clBlack);

int CountOf(const TPicture& shown, TPixel colour, const TRect& area)
{
    int count = 0;
    for (int y = area.Top; y < std::min(area.Bottom, shown.Height()); ++y)
        for (int x = area.Left; x < std::min(area.Right, shown.Width()); ++x)
            count += shown.Pixel(x, y) == colour;
    return count;
}

// Black pixels near the ellipse round (cx, cy) in one quarter, off the axes.
int TrailPixels(const TPicture& shown, int cx, int cy, int xSign, int ySign)
{
    int onEllipse = 0;
    for (int y = cy - 55; y <= cy + 55; ++y) {
        for (int x = cx - 105; x <= cx + 105; ++x) {
            if ((x - cx) * xSign <= 2 || (y - cy) * ySign <= 2 || x >= shown.Width() || y >= shown.Height())
                continue;
            const double X = (x - cx) / 100.0;
            const double P = (y - cy) / 50.0;
            const double radius = X * X + P * P;
            onEllipse += radius > 0.9 && radius < 1.06 && shown.Pixel(x, y) == Black;
        }
    }
    return onEllipse;
}

void Ticks(Vavedivurar::TForm1& form, int count)
{
    for (int tick = 0; tick < count; ++tick)
        form.Timer1.Fire();
    UpdateWindow(HandleOf(form));
}

void ExpectScene(const TPicture& shown, const Vavedivurar::TForm1& form, int cx, int cy)
{
    EXPECT_GE(CountOf(shown, Red, {cx - 100, 27, cx + 101, 28}), 190) << "the red line";
    EXPECT_GE(CountOf(shown, Black, {10, cy, form.Width() - 20, cy + 1}), form.Width() - 40) << "the position axis";
    EXPECT_GE(CountOf(shown, Black, {cx, 45, cx + 1, form.Height() - 40}), form.Height() - 95) << "the momentum axis";
    const TRect red = form.Shape1.BoundsRect();
    EXPECT_EQ(red.Top, 24);
    EXPECT_GE(CountOf(shown, Red, red), 20) << "the red dot where the form put it";
    const TRect blue = form.Shape2.BoundsRect();
    EXPECT_GE(CountOf(shown, Blue, blue), 9) << "the blue dot where the form put it";
    const double X = (blue.Left + 3 - cx) / 100.0;
    const double P = (blue.Top + 3 - cy) / 50.0;
    EXPECT_NEAR(X * X + P * P, 1, 0.15) << "the blue dot on the ellipse";
}

TEST(Oscillator, SceneAtTheDesignSizeAndAfterAResize)
{
    auto form = CreateFormObject<Vavedivurar::TForm1>();
    form->Timer1.SetEnabled(false);
    ASSERT_TRUE(ShowAndActivate(*form));
    ASSERT_EQ(form->Width(), 283);
    ASSERT_EQ(form->Height(), 283);

    // More than a turn of the ellipse.
    Ticks(*form, 340);
    TPicture shown = ReadBack(HandleOf(*form));
    ExpectScene(shown, *form, 141, 141);
    for (const auto& [xSign, ySign] : {std::pair(1, 1), std::pair(1, -1), std::pair(-1, -1), std::pair(-1, 1)})
        EXPECT_GE(TrailPixels(shown, 141, 141, xSign, ySign), 40) << "the trail in quarter " << xSign << ", " << ySign;

    RECT outer;
    GetWindowRect(HandleOf(*form), &outer);
    SetWindowPos(HandleOf(*form), nullptr, 0, 0, 420, 380, SWP_NOMOVE | SWP_NOZORDER);
    RunEventsFor(50);
    ASSERT_EQ(form->Width(), 420);
    Ticks(*form, 340);
    shown = ReadBack(HandleOf(*form));
    ExpectScene(shown, *form, 210, 190);
    for (const auto& [xSign, ySign] : {std::pair(1, 1), std::pair(1, -1), std::pair(-1, -1), std::pair(-1, 1)})
        EXPECT_GE(TrailPixels(shown, 210, 190, xSign, ySign), 40) << "the trail round the new centre";
    // Round the old centre, what no dot passed over since stays: the old position axis's left end.
    EXPECT_GE(CountOf(shown, Black, {10, 141, 60, 142}), 45) << "the old axis kept";
}

} // namespace
