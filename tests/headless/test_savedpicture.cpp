// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture a teacher saves (Ctrl+S) or copies (Ctrl+C) for a worksheet: the panels, or the
// oscillator's scene, exactly as drawn, at the device pixels they are shown at; a PNG file named
// after the program and the minute, holding the setup it shows in a text chunk.
#include "platform/core/Application.h"
#include "platform/core/Raster.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/Png.h"
#include "tests/PictureName.h"
#include "Rividuzivozer/Main.h"
#include "Vavedivurar/Main.h"

#include <gtest/gtest.h>

namespace {

using headless::THeadlessWindow;
using headless::TSession;

class SavedPicture : public testing::TestWithParam<double> {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("saved-pictures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        TSession::Instance().PicturesFolder = folder_;
        TSession::Instance().SetScreenRatio(GetParam());
    }
    void TearDown() override
    {
        TSession::Instance().SetScreenRatio(1);
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
};

// Every pixel of `part` (device pixels) of the window's picture, as `saved` holds them from its
// top left.
::testing::AssertionResult HoldsThePixelsOf(const TPicture& saved, const TPicture& window, const TDeviceRect& part)
{
    if (saved.Width() != part.Width() || saved.Height() != part.Height())
        return testing::AssertionFailure() << "saved " << saved.Width() << " x " << saved.Height() << ", the part is "
                                           << part.Width() << " x " << part.Height();
    for (int y = 0; y < part.Height(); ++y)
        for (int x = 0; x < part.Width(); ++x)
            if ((saved.Pixel(saved.Origin().X + x, saved.Origin().Y + y) | 0xFF000000u)
                != window.Pixel(part.Left + x, part.Top + y))
                return testing::AssertionFailure() << "pixel " << x << ", " << y;
    return testing::AssertionSuccess();
}

TEST_P(SavedPicture, HoldsThePanelsAsShownAndTheSetup)
{
    auto form = CreateFormObject<Rividuzivozer::TForm1>();
    form->SetProgramName("Rividuzivozer");
    form->ApplySetup({{"frekvencia", 320}, {"fazis", 90}});
    form->Show();
    THeadlessWindow& window = headless::WindowOf(*form);
    TSession::Instance().Advance(1500);
    EXPECT_TRUE(window.PressKey(TKey::S, {.Control = true}));

    const std::filesystem::path saved = TSession::Instance().LastSaved;
    EXPECT_EQ(saved.parent_path(), folder_);
    EXPECT_TRUE(test::IsPictureFileName(saved.filename().string(), "Rividuzivozer")) << saved.filename();
    const TPngRead read = ReadPng(saved);
    const TDeviceRect panels = raster::ToDevice(Bounds(7, 15, 331, 371), GetParam());
    EXPECT_TRUE(HoldsThePixelsOf(read.Picture, window.Shown(), panels));
    EXPECT_EQ(read.Texts.at("Setup"), "frekvencia=320&fazis=90");
}

TEST_P(SavedPicture, CopiedIsTheSamePicture)
{
    auto form = CreateFormObject<Rividuzivozer::TForm1>();
    form->Show();
    THeadlessWindow& window = headless::WindowOf(*form);
    TSession::Instance().Advance(700);
    EXPECT_TRUE(window.PressKey(TKey::C, {.Control = true}));
    const TDeviceRect panels = raster::ToDevice(Bounds(7, 15, 331, 371), GetParam());
    EXPECT_TRUE(HoldsThePixelsOf(TSession::Instance().ClipboardPicture, window.Shown(), panels));
    EXPECT_EQ(TSession::Instance().ClipboardSetup, "frekvencia=300&fazis=180");
}

TEST_P(SavedPicture, OfTheOscillatorIsItsWholeSceneWithNoSetup)
{
    auto form = CreateFormObject<Vavedivurar::TForm1>();
    form->SetProgramName("Vavedivurar");
    form->Show();
    THeadlessWindow& window = headless::WindowOf(*form);
    TSession::Instance().Advance(400);
    window.PressKey(TKey::S, {.Control = true});
    const TPngRead read = ReadPng(TSession::Instance().LastSaved);
    EXPECT_TRUE(HoldsThePixelsOf(read.Picture, window.Shown(), window.Shown().Area()));
    EXPECT_FALSE(read.Texts.contains("Setup"));
}

// Made so small that the panels do not show, the window has no picture to save or copy: no
// file that no program can open, no empty image on the clipboard.
TEST_P(SavedPicture, OfAWindowShowingNoneOfItIsNotMade)
{
    auto form = CreateFormObject<Rividuzivozer::TForm1>();
    form->SetProgramName("Rividuzivozer");
    form->Show();
    THeadlessWindow& window = headless::WindowOf(*form);
    window.Resize({400, 10});
    TSession::Instance().Advance(100);
    TSession::Instance().LastSaved.clear();
    TSession::Instance().ClipboardPicture = TPicture();
    window.PressKey(TKey::S, {.Control = true});
    window.PressKey(TKey::C, {.Control = true});
    TSession::Instance().DeliverPending();
    EXPECT_TRUE(TSession::Instance().LastSaved.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
    EXPECT_TRUE(TSession::Instance().ClipboardPicture.Null());
}

INSTANTIATE_TEST_SUITE_P(AtPixelRatios, SavedPicture, testing::Values(1.0, 2.0));

} // namespace
