// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Win32 window with a demo's design place, outer size and timer interval, which on every
// tick shows again part of a picture made once at start: the whole window, or one square of as
// many pixels as the demo hands the system a tick. Its timer is a high-resolution waitable
// timer as the demos' is, and its picture goes to the window as theirs does (SetDIBitsToDevice
// of what is invalid); nothing is computed or drawn per tick. So what it costs a tick, and what
// it takes to show its first picture, is the floor under a demo doing the same on Windows.
//   floor_window interference|oscillator whole
//   floor_window interference|oscillator square PIXELS
// With DEMOS_TIMING_LOG=1 it logs its ticks and paints as the demos do (platform/win32/TimingLog.h).
#include "platform/win32/TimingLog.h"
#include "Rividuzivozer/WindowDesign.h"
#include "Vavedivurar/WindowDesign.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Floor {
    std::vector<std::uint32_t> picture;
    int width = 0;
    int height = 0;
    RECT shownEachTick{};
};

Floor shown;

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    const HDC device = BeginPaint(window, &paint);
    const RECT& area = paint.rcPaint;
    LogTiming("painted", static_cast<long long>(area.right - area.left) * (area.bottom - area.top));
    BITMAPINFO rows{};
    rows.bmiHeader.biSize = sizeof rows.bmiHeader;
    rows.bmiHeader.biWidth = shown.width;
    rows.bmiHeader.biHeight = -(area.bottom - area.top);
    rows.bmiHeader.biPlanes = 1;
    rows.bmiHeader.biBitCount = 32;
    rows.bmiHeader.biCompression = BI_RGB;
    if (area.bottom <= shown.height && area.right <= shown.width)
        SetDIBitsToDevice(device, area.left, area.top, area.right - area.left, area.bottom - area.top, area.left, 0, 0,
                          area.bottom - area.top, shown.picture.data() + area.top * shown.width, &rows, DIB_RGB_COLORS);
    EndPaint(window, &paint);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// A gradient from white to dark cyan, made once.
void MakePicture(int width, int height)
{
    shown.width = width;
    shown.height = height;
    shown.picture.resize(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double t = (x + y) / double(width + height);
            const auto fade = [t](double from, double to) { return static_cast<std::uint32_t>(from + (to - from) * t); };
            shown.picture[std::size_t(y) * width + x] = fade(255, 0) << 16 | fade(255, 139) << 8 | fade(255, 139);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bool interference = argc > 1 && std::strcmp(argv[1], "interference") == 0;
    const bool oscillator = argc > 1 && std::strcmp(argv[1], "oscillator") == 0;
    const bool whole = argc > 2 && std::strcmp(argv[2], "whole") == 0;
    const bool square = argc > 3 && std::strcmp(argv[2], "square") == 0;
    if (!(interference || oscillator) || !(whole || square)) {
        std::fprintf(stderr, "usage: floor_window interference|oscillator whole|square PIXELS\n");
        return 2;
    }
    const TRect place = interference ? Rividuzivozer::DesignPlace : Vavedivurar::DesignPlace;
    const int intervalMs = interference ? Rividuzivozer::TimerInterval : Vavedivurar::TimerInterval;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"FloorWindow";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(0, L"FloorWindow", L"floor", WS_OVERLAPPEDWINDOW, place.Left, place.Top,
                                        place.Width(), place.Height(), nullptr, nullptr, windowClass.hInstance, nullptr);
    RECT client;
    GetClientRect(window, &client);
    MakePicture(client.right, client.bottom);
    shown.shownEachTick = client;
    if (square) {
        const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(std::atof(argv[3])))));
        shown.shownEachTick = {10, 10, 10 + side, 10 + side};
    }
    ShowWindow(window, SW_SHOWNORMAL);

    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, 0x2, TIMER_ALL_ACCESS);
    LARGE_INTEGER due;
    due.QuadPart = -10000LL * intervalMs;
    SetWaitableTimer(timer, &due, intervalMs, nullptr, nullptr, FALSE);
    for (;;) {
        if (MsgWaitForMultipleObjects(1, &timer, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0) {
            LogTiming("tick");
            InvalidateRect(window, &shown.shownEachTick, FALSE);
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return static_cast<int>(message.wParam);
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}
