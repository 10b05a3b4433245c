// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Clicks the left button once at a point of a process's window, as a user's mouse does (XTest,
// tests/XClient.h), on the display named by DISPLAY: how the benchmark pauses a running demo
// from outside. Waits up to ten seconds for the window to be mapped; prints its X id.
//   click_window PID X Y      (X, Y in the window's own pixels)
#include "tests/XClient.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: click_window PID X Y\n");
        return 2;
    }
    const qint64 processId = std::atoll(argv[1]);
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    XClient display;
    if (!display.Connected()) {
        std::fprintf(stderr, "click_window: no display\n");
        return 1;
    }
    xcb_window_t window = XCB_WINDOW_NONE;
    for (int attempt = 0; attempt < 200 && window == XCB_WINDOW_NONE; ++attempt) {
        window = display.FindWindow(processId);
        if (window == XCB_WINDOW_NONE)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (window == XCB_WINDOW_NONE) {
        std::fprintf(stderr, "click_window: process %lld shows no window\n", static_cast<long long>(processId));
        return 1;
    }
    const QRect place = display.Geometry(window);
    display.MovePointer(place.x() + x, place.y() + y);
    display.Button(1, true);
    display.Button(1, false);
    display.Flush();
    std::printf("%u\n", window);
    return 0;
}
