// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small X client of the test's own, on the display the program under test runs on. It does
// to the program's window what a user and a window manager do: input through the XTest
// extension, so the server delivers it exactly as from a real mouse and keyboard; resizing,
// unmapping and mapping the window; and closing it with WM_DELETE_WINDOW, the message a window
// manager's close button sends. Requests are buffered until Flush().
#pragma once

#include <QRect>
#include <QStringList>

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

class XClient {
public:
    // Connects to the display named by DISPLAY.
    XClient();
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool Connected() const { return connection_ != nullptr; }

    // The mapped top-level window of the process (by _NET_WM_PID), or XCB_WINDOW_NONE.
    xcb_window_t FindWindow(qint64 processId) const;
    // The process's top-level windows, shown or not, a line each: its id, its state, its size
    // and its title; for saying what keeps a program open.
    QStringList DescribeWindowsOf(qint64 processId) const;
    // Where the window stands on the screen.
    QRect Geometry(xcb_window_t window) const;

    // Input as the devices give it: the pointer to a point of the screen, a button (1 left,
    // 2 middle, 3 right, 4 and 5 the wheel) or a key (by its keycode) pressed or released.
    void MovePointer(int x, int y);
    void Button(std::uint8_t button, bool press);
    void Key(std::uint8_t keycode, bool press);

    void Resize(xcb_window_t window, int width, int height);
    void SetMapped(xcb_window_t window, bool mapped);
    void Close(xcb_window_t window);

    // Sends what is buffered.
    void Flush();

private:
    xcb_atom_t Atom(const char* name) const;
    // The top-level windows that say they are the process's (_NET_WM_PID), in stacking order.
    std::vector<xcb_window_t> TopLevelsOf(qint64 processId) const;
    void FakeInput(std::uint8_t type, std::uint8_t detail, int x = 0, int y = 0);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};
