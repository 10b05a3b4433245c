// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three panels of the real Windows window, read back from what the system shows, at chosen
// ticks of the two runs the desktop recorded (tests/recorded/panels-ratio-<R>.txt, R the pixel
// ratio): the first at the start values, the second after real clicks on the spin arrows just
// before its first tick. At 96 DPI the runs are made at each step of the zoom keys (ratios 1,
// 1.25, 1.5 and 2), at 144 and 192 DPI as the window opens (1.5 and 2). Hash for hash, they show
// the Windows C library's sin and exp truncate as glibc's and Emscripten's do, and the panels
// are drawn alike at every ratio.
#include "platform/core/Application.h"
#include "platform/core/Raster.h"
#include "Rividuzivozer/Main.h"
#include "tests/win32/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace harness;

namespace {

constexpr int SecondRun = 201;
constexpr int FrequencyUps = 4; // 300 to 340
constexpr int PhaseDowns = 9;   // 180 to 90

// The DPI of the Wine prefix the test runs in, which names it (tests/win32/wine-run.sh).
int PrefixDpi()
{
    const char* dpi = std::getenv("DEMOS_WINE_PREFIX");
    return dpi ? std::atoi(dpi) : 96;
}

// By tick: the boxes of wave 2 and the three panels' hashes, as one line, recorded at `ratio`.
std::map<int, std::string> Recording(double ratio)
{
    std::ostringstream name;
    name << RECORDED_PICTURES_DIR "/panels-ratio-" << ratio << ".txt";
    std::ifstream file(name.str());
    std::map<int, std::string> lines;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#')
            lines[std::stoi(line)] = line;
    return lines;
}

// The panel's pixels as the browser's canvas gives them, red, green and blue bytes row by row.
std::string PanelHash(const TPicture& shown, const TRect& panel, double ratio)
{
    const TDeviceRect area = raster::ToDevice(panel, ratio);
    std::vector<std::uint8_t> bytes;
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            const TPixel pixel = shown.Pixel(x, y);
            bytes.insert(bytes.end(), {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel)});
        }
    }
    return Sha1Prefix(bytes);
}

// Clicks an arrow `times` times, each one waiting for the box to show its step.
void ClickArrow(const TUpDown& spin, int direction, int times)
{
    const HWND arrows = HandleOf(spin);
    RECT area;
    GetClientRect(arrows, &area);
    const POINT middle{area.right / 2, direction > 0 ? area.bottom / 4 : area.bottom * 3 / 4};
    for (int i = 0; i < times; ++i) {
        const int before = spin.Position();
        Click(arrows, middle);
        RunEventsUntil([&] { return spin.Position() != before; }, 2000);
    }
}

// Both runs at `zoom`: what differs from the recording at the window's pixel ratio.
std::vector<std::string> RunDifferences(double zoom)
{
    auto form = CreateFormObject<Rividuzivozer::TForm1>();
    form->Timer1.SetEnabled(false);
    if (!ShowAndActivate(*form))
        return {"the window was not activated"};
    form->Window().SetZoom(zoom);
    RunEventsFor(50);
    const HWND window = HandleOf(*form);
    const double ratio = form->Window().PixelRatio();
    if (ratio != PrefixDpi() / 96.0 * zoom)
        return {"the window is drawn at pixel ratio " + std::to_string(ratio) + ", not at the screen's DPI times the zoom"};
    const std::map<int, std::string> recorded = Recording(ratio);
    if (recorded.empty())
        return {"no recording at pixel ratio " + std::to_string(ratio)};

    std::vector<std::string> differences;
    for (int tick = 1; tick <= recorded.rbegin()->first; ++tick) {
        if (tick == SecondRun) {
            ClickArrow(form->UpDown1, +1, FrequencyUps);
            ClickArrow(form->UpDown2, -1, PhaseDowns);
        }
        form->Timer1.Fire();
        UpdateWindow(window);
        const auto expected = recorded.find(tick);
        if (expected == recorded.end())
            continue;
        const TPicture shown = ReadBack(window);
        std::ostringstream line;
        line << tick << ' ' << form->Edit1.Text() << ' ' << form->Edit2.Text();
        for (const TBevel* bevel : {&form->Bevel1, &form->Bevel2, &form->Bevel3})
            line << ' ' << PanelHash(shown, bevel->BoundsRect(), ratio);
        if (line.str() != expected->second)
            differences.push_back("shown:    " + line.str() + "\nrecorded: " + expected->second);
    }
    return differences;
}

} // namespace

TEST(RecordedPanels, BothRunsAsTheDesktopRecordedThemAtEveryZoom)
{
    const std::vector<double> zooms = PrefixDpi() == 96 ? std::vector<double>{1, 1.25, 1.5, 2} : std::vector<double>{1};
    for (const double zoom : zooms)
        for (const std::string& difference : RunDifferences(zoom))
            ADD_FAILURE() << "at zoom " << zoom << ": " << difference;
}
