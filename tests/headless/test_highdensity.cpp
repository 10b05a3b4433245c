// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both forms on a screen of twice the density: the same layout and picture in logical pixels,
// drawn sharp at device resolution. Each logical pixel the forms' own tests check at ratio 1 is
// here a 2 x 2 block of one colour, so a line of width 2 is 4 device pixels wide; no pixel has a
// colour the picture does not use, so nothing is blurred; and slopes and letters step by single
// device pixels, so the picture was not drawn at ratio 1 and scaled up.
#include "platform/core/Application.h"
#include "platform/core/Colors.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/WindowDesign.h"
#include "tests/headless/Pictures.h"
#include "Vavedivurar/Main.h"
#include "Vavedivurar/WindowDesign.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>

using namespace pictures;
using headless::TSession;

namespace {

constexpr int Ratio = 2;

enum class TProgram { Interference, Oscillator };

// A program's form on the denser screen, run with its timer stopped to a picture its own tests
// check at ratio 1.
struct TStarted {
    std::unique_ptr<TForm> Form;
    TRect Design;
    std::set<TPixel> Palette;
};

TStarted Start(TProgram program)
{
    TSession::Instance().SetScreenRatio(Ratio);
    TStarted started;
    if (program == TProgram::Interference) {
        auto form = CreateFormObject<Rividuzivozer::TForm1>();
        form->Timer1.SetEnabled(false);
        form->Show();
        TSession::Instance().DeliverPending();
        // A whole cycle: the wrapping tick paints the panels at clock 0, where the curve's
        // points are known.
        for (int tick = 0; tick < 200; ++tick)
            form->Timer1.Fire();
        started = {std::move(form), Rividuzivozer::DesignPlace,
                   {ColorToRGB(clBtnFace), ColorToRGB(clBtnShadow), ColorToRGB(clBtnHighlight), White, Black, Red,
                    Blue, Purple}};
    } else {
        auto form = CreateFormObject<Vavedivurar::TForm1>();
        form->Timer1.SetEnabled(false);
        form->Show();
        TSession::Instance().DeliverPending();
        form->Timer1.Fire();
        started = {std::move(form), Vavedivurar::DesignPlace, {White, Black, Red, Blue}};
    }
    TSession::Instance().SetScreenRatio(1);
    return started;
}

// The colours of the device pixels that make up one logical pixel.
std::set<TPixel> BlockColors(const TPicture& pixels, TPoint logical)
{
    std::set<TPixel> colors;
    for (int dy = 0; dy < Ratio; ++dy)
        for (int dx = 0; dx < Ratio; ++dx)
            colors.insert(pixels.Pixel(logical.X * Ratio + dx, logical.Y * Ratio + dy));
    return colors;
}

class HighDensity : public testing::TestWithParam<TProgram> {};

TEST_P(HighDensity, LayoutStaysInLogicalPixels)
{
    const TStarted started = Start(GetParam());
    const TForm& form = *started.Form;
    EXPECT_EQ(form.Width(), started.Design.Width());
    EXPECT_EQ(form.Height(), started.Design.Height());
    EXPECT_EQ(form.Pixels().Ratio(), Ratio);
    EXPECT_EQ(form.Pixels().Width(), form.ClientWidth() * Ratio);
    EXPECT_EQ(form.Pixels().Height(), form.ClientHeight() * Ratio);
}

TEST_P(HighDensity, PictureIsSharpAtDeviceResolution)
{
    const TStarted started = Start(GetParam());
    const TPicture& pixels = started.Form->Pixels();
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            ASSERT_TRUE(started.Palette.contains(pixels.Pixel(x, y)))
                << "colour " << std::hex << pixels.Pixel(x, y) << std::dec << " at device (" << x << ", " << y << ")";
    int finerThanLogical = 0;
    for (int y = 0; y + 1 < pixels.Height() / Ratio; ++y)
        for (int x = 0; x + 1 < pixels.Width() / Ratio; ++x)
            finerThanLogical += BlockColors(pixels, {x, y}).size() > 1;
    EXPECT_GT(finerThanLogical, 100);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, HighDensity, testing::Values(TProgram::Interference, TProgram::Oscillator),
                         [](const testing::TestParamInfo<TProgram>& info) {
                             return info.param == TProgram::Interference ? "Rividuzivozer" : "Vavedivurar";
                         });

struct TBlock {
    std::string Label;
    // cppcheck-suppress unusedStructMember ; read through GetParam(), which cppcheck does not follow
    TProgram Program;
    // cppcheck-suppress unusedStructMember ; read through GetParam(), which cppcheck does not follow
    TPoint Logical;
    TPixel Color;
};

void PrintTo(const TBlock& block, std::ostream* out)
{
    *out << block.Label;
}

class LogicalPixels : public testing::TestWithParam<TBlock> {};

TEST_P(LogicalPixels, AreWholeDeviceBlocks)
{
    const TStarted started = Start(GetParam().Program);
    EXPECT_EQ(BlockColors(started.Form->Pixels(), GetParam().Logical), std::set<TPixel>{GetParam().Color});
}

constexpr TProgram Interference = TProgram::Interference;
constexpr TProgram Oscillator = TProgram::Oscillator;

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, LogicalPixels,
    testing::Values(
        // Panel 1's frame, width 2: logical rows 15 and 16, so device rows 30 to 33.
        TBlock{"AbovePanel1sFrame", Interference, {100, 14}, ColorToRGB(clBtnFace)},
        TBlock{"Panel1sFrameUpperRow", Interference, {100, 15}, Black},
        TBlock{"Panel1sFrameLowerRow", Interference, {100, 16}, Black},
        TBlock{"InsidePanel1", Interference, {100, 17}, White},
        // Its left side, columns 7 and 8.
        TBlock{"LeftOfPanel1sFrame", Interference, {6, 80}, ColorToRGB(clBtnFace)},
        TBlock{"Panel1sLeftFrame", Interference, {7, 80}, Black},
        TBlock{"Panel1sLeftFrameInnerColumn", Interference, {8, 80}, Black},
        TBlock{"RightOfPanel1sLeftFrame", Interference, {9, 80}, White},
        // Wave 1 at clock 0 passes through these points.
        TBlock{"Wave1AtColumn0", Interference, {38, 60}, Red},
        TBlock{"Wave1AtColumn1", Interference, {39, 45}, Red},
        TBlock{"Wave1AtColumn2", Interference, {40, 32}, Red},
        TBlock{"Wave1AtColumn3", Interference, {41, 23}, Red},
        TBlock{"Wave1AtColumn4", Interference, {42, 21}, Red},
        // The sum is flat on panel 3's axis at the start values.
        TBlock{"SumOnItsAxis", Interference, {200, 296}, Purple},
        // The red line, width 1: logical row 27 only, so device rows 54 and 55.
        TBlock{"AboveTheRedLine", Oscillator, {200, 26}, White},
        TBlock{"RedLine", Oscillator, {200, 27}, Red},
        TBlock{"BelowTheRedLine", Oscillator, {200, 28}, White},
        TBlock{"RedLinesLeftEnd", Oscillator, {41, 27}, Red},
        TBlock{"LeftOfTheRedLine", Oscillator, {40, 27}, White},
        TBlock{"MomentumAxis", Oscillator, {141, 100}, Black},
        TBlock{"RightOfTheMomentumAxis", Oscillator, {142, 100}, White},
        TBlock{"PositionAxisRightEnd", Oscillator, {263, 141}, Black},
        // After the first tick the dots stand at red (139, 24) and blue (139, 187), 8 and 7 wide.
        TBlock{"RedDotsOutline", Oscillator, {139, 28}, Black},
        TBlock{"RedDotsFill", Oscillator, {143, 28}, Red},
        TBlock{"LeftOfTheRedDot", Oscillator, {138, 28}, White},
        TBlock{"RedDotsRightOutline", Oscillator, {146, 28}, Black},
        TBlock{"RightOfTheRedDot", Oscillator, {147, 28}, White},
        TBlock{"BlueDotsFill", Oscillator, {142, 190}, Blue},
        TBlock{"LeftOfTheBlueDot", Oscillator, {138, 188}, White},
        TBlock{"FirstTrailSegmentsEnd", Oscillator, {134, 190}, Black}),
    [](const testing::TestParamInfo<TBlock>& info) { return info.param.Label; });

} // namespace
