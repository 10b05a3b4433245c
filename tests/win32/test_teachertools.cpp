// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's tools in a Windows user's hands, with real input through SendInput: a click on the
// panels pauses the animation (two pictures a second apart are the same) and another resumes;
// P and L from the box with the focus; Ctrl+S through the system's save dialog, answered as a
// user answers it, writes a PNG of the panels equal to the window's picture, with the setup in a
// text chunk, in the user's Pictures folder; Ctrl+C puts the picture on the clipboard, or the
// text selected in a box.
#include "platform/core/Application.h"
#include "platform/core/Raster.h"
#include "platform/win32/Utf16.h"
#include "Rividuzivozer/Main.h"
#include "tests/PictureName.h"
#include "tests/win32/Harness.h"

#include <gtest/gtest.h>
#include <shlobj.h>
#include <wincodec.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace harness;

namespace {

class TeacherTools : public testing::Test {
protected:
    void SetUp() override
    {
        form_ = CreateFormObject<Rividuzivozer::TForm1>();
        form_->SetProgramName("Rividuzivozer");
        ASSERT_TRUE(ShowAndActivate(*form_));
        RunEventsFor(300);
    }

    // A point in the middle of the first panel, in device pixels.
    POINT OnThePanels() const
    {
        const TDevicePoint at = raster::ToDevice(TPoint{160, 60}, form_->Pixels().Ratio());
        return {at.X, at.Y};
    }

    std::unique_ptr<Rividuzivozer::TForm1> form_;
};

// The panels as the window shows them: the boxes beside them have a blinking caret of their own.
TPicture Panels(HWND window, const TForm& form)
{
    const TPicture shown = ReadBack(window);
    return shown.Copy(Overlap(raster::ToDevice(form.PictureArea(), form.Pixels().Ratio()), shown.Area()));
}

bool SamePictures(const TPicture& a, const TPicture& b)
{
    return a.Size() == b.Size() && SamePixels(a, b);
}

std::wstring Caption(HWND window)
{
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    return text;
}

// Whether `decoded` (opaque 0xFFRRGGBB, from its top left) holds the pixels of `picture`.
::testing::AssertionResult SamePixelsAs(const std::vector<std::uint32_t>& decoded, int width, int height,
                                        const TPicture& picture)
{
    if (width != picture.Width() || height != picture.Height())
        return testing::AssertionFailure() << width << " x " << height << " against " << picture.Width() << " x "
                                           << picture.Height();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((decoded[std::size_t(y) * std::size_t(width) + std::size_t(x)] | 0xFF000000u)
                != (picture.Pixel(picture.Origin().X + x, picture.Origin().Y + y) | 0xFF000000u))
                return testing::AssertionFailure() << "pixel " << x << ", " << y;
    return testing::AssertionSuccess();
}

// A PNG file's pixels, decoded by the Windows Imaging Component.
std::vector<std::uint32_t> DecodedPng(const std::wstring& path, int& width, int& height)
{
    IWICImagingFactory* factory = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    std::vector<std::uint32_t> pixels;
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)))
        && SUCCEEDED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                         WICDecodeMetadataCacheOnDemand, &decoder))
        && SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter))
        && SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                           WICBitmapPaletteTypeCustom))) {
        UINT w = 0, h = 0;
        converter->GetSize(&w, &h);
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        pixels.resize(std::size_t(w) * h);
        converter->CopyPixels(nullptr, w * 4, w * h * 4, reinterpret_cast<BYTE*>(pixels.data()));
    }
    for (IUnknown* object : std::initializer_list<IUnknown*>{converter, frame, decoder, factory})
        if (object)
            object->Release();
    return pixels;
}

// The text of a PNG's tEXt chunk `keyword`, read from its chunks as the format frames them.
std::string PngText(const std::filesystem::path& path, const std::string& keyword)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const auto length = static_cast<std::size_t>(static_cast<unsigned char>(bytes[at]) << 24
                                                     | static_cast<unsigned char>(bytes[at + 1]) << 16
                                                     | static_cast<unsigned char>(bytes[at + 2]) << 8
                                                     | static_cast<unsigned char>(bytes[at + 3]));
        const std::string data = bytes.substr(at + 8, length);
        if (bytes.compare(at + 4, 4, "tEXt") == 0 && data.rfind(keyword + '\0', 0) == 0)
            return data.substr(keyword.size() + 1);
        at += 12 + length;
    }
    return {};
}

std::filesystem::path PicturesFolder()
{
    PWSTR path = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Pictures, 0, nullptr, &path)))
        folder = path;
    CoTaskMemFree(path);
    return folder;
}

TEST_F(TeacherTools, AClickOnThePanelsPausesAndAnotherResumes)
{
    const HWND window = HandleOf(*form_);
    Click(window, OnThePanels());
    ASSERT_TRUE(RunEventsUntil([&] { return form_->Paused(); }));
    EXPECT_EQ(Caption(window), Utf16("Rividuzivozer – megállítva"));
    RunEventsFor(100);
    const TPicture paused = Panels(window, *form_);
    RunEventsFor(1000);
    EXPECT_TRUE(SamePictures(Panels(window, *form_), paused));
    Click(window, OnThePanels());
    ASSERT_TRUE(RunEventsUntil([&] { return !form_->Paused(); }));
    EXPECT_EQ(Caption(window), L"Rividuzivozer");
    EXPECT_TRUE(RunEventsUntil([&] { return !SamePictures(Panels(window, *form_), paused); }, 2000));
}

TEST_F(TeacherTools, PAndLFromTheBoxWithTheFocus)
{
    form_->Edit1.SetFocus();
    ASSERT_TRUE(RunEventsUntil([&] { return form_->Edit1.Focused(); }));
    Key('P');
    ASSERT_TRUE(RunEventsUntil([&] { return form_->Paused(); }));
    const double stood = form_->Model.SimTime;
    RunEventsFor(300);
    EXPECT_EQ(form_->Model.SimTime, stood);
    Key('L');
    ASSERT_TRUE(RunEventsUntil([&] { return form_->Model.SimTime != stood; }));
    EXPECT_EQ(form_->Model.SimTime, stood + 0.05);
    EXPECT_EQ(form_->Edit1.Text(), "300") << "the read-only box took no letter";
    Key('P');
    EXPECT_TRUE(RunEventsUntil([&] { return !form_->Paused(); }));
}

TEST_F(TeacherTools, CtrlSSavesThePanelsWithTheirSetupThroughTheSaveDialog)
{
    Key('P');
    ASSERT_TRUE(RunEventsUntil([&] { return form_->Paused(); }));
    const std::filesystem::path folder = PicturesFolder();
    ASSERT_FALSE(folder.empty());
    const auto before = std::filesystem::file_time_type::clock::now();
    // The dialog runs a loop of its own: it is answered from beside it, once it is up, with Enter.
    std::thread answer([] {
        for (int tries = 0; tries < 100; ++tries) {
            Sleep(100);
            const HWND dialog = FindWindowW(L"#32770", nullptr);
            if (dialog && IsWindowVisible(dialog)) {
                SetForegroundWindow(dialog);
                Sleep(300);
                Key(VK_RETURN);
                return;
            }
        }
    });
    // The dialog comes, and goes, as the window's events run.
    Key('S', true);
    RunEventsUntil([] { return false; }, 3000);
    answer.join();
    RunEventsFor(300);

    std::filesystem::path saved;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (test::IsPictureFileName(entry.path().filename().string(), "Rividuzivozer")
            && entry.last_write_time() >= before)
            saved = entry.path();
    ASSERT_FALSE(saved.empty()) << "no picture saved in " << folder.string();
    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = DecodedPng(saved.wstring(), width, height);
    EXPECT_TRUE(SamePixelsAs(pixels, width, height, form_->PictureToSave()));
    EXPECT_EQ(PngText(saved, "Setup"), "frekvencia=300&fazis=180");
    std::filesystem::remove(saved);
}

TEST_F(TeacherTools, CtrlCCopiesThePictureOrTheSelectedText)
{
    Key('P');
    ASSERT_TRUE(RunEventsUntil([&] { return form_->Paused(); }));
    form_->Edit1.SetFocus();
    RunEventsFor(100);
    Key('C', true);
    RunEventsFor(200);
    ASSERT_TRUE(OpenClipboard(nullptr));
    const auto* dib = static_cast<const BITMAPINFOHEADER*>(GlobalLock(GetClipboardData(CF_DIB)));
    ASSERT_NE(dib, nullptr);
    const TPicture picture = form_->PictureToSave();
    std::vector<std::uint32_t> rows(std::size_t(dib->biWidth) * std::size_t(std::abs(dib->biHeight)));
    const auto* bits = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(dib) + dib->biSize);
    // Bottom-up: the last row first.
    for (LONG y = 0; y < std::abs(dib->biHeight); ++y)
        std::memcpy(&rows[std::size_t(y) * std::size_t(dib->biWidth)], bits + std::size_t(std::abs(dib->biHeight) - 1 - y) * std::size_t(dib->biWidth),
                    std::size_t(dib->biWidth) * 4);
    EXPECT_TRUE(SamePixelsAs(rows, dib->biWidth, std::abs(dib->biHeight), picture));
    GlobalUnlock(GetClipboardData(CF_DIB));
    EXPECT_NE(GetClipboardData(RegisterClipboardFormatW(L"PNG")), nullptr);
    CloseClipboard();

    SendMessageW(HandleOf(form_->Edit1), EM_SETSEL, 0, -1);
    Key('C', true);
    RunEventsFor(200);
    ASSERT_TRUE(OpenClipboard(nullptr));
    const auto* text = static_cast<const wchar_t*>(GlobalLock(GetClipboardData(CF_UNICODETEXT)));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::wstring(text), L"300");
    GlobalUnlock(GetClipboardData(CF_UNICODETEXT));
    CloseClipboard();
}

} // namespace
