// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Windows edition's tests share. Each test program starts as a demo does (COM on its
// thread), runs the front end's real event loop for a while or until something holds, reads a
// window's pixels back from what the system shows of it (BitBlt from the window's device
// context: what Wine keeps of the window and hands the X server), and gives real input through
// SendInput, which goes through the system's input queue as a user's does.
#pragma once

#include "platform/core/Controls.h"
#include "platform/core/Form.h"
#include "platform/core/Picture.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace harness {

HWND HandleOf(const TForm& form);
HWND HandleOf(const TWinControl& control);

// Runs the events, ticks included, for `ms` milliseconds.
void RunEventsFor(int ms);
// Runs the events until `done` holds, for `ms` milliseconds at most; whether it came to hold.
bool RunEventsUntil(const std::function<bool()>& done, int ms = 5000);
// Shows the form and waits until its window is the active one.
bool ShowAndActivate(TForm& form);

// The window's client area as the system shows it, in device pixels: opaque 0xFFRRGGBB.
TPicture ReadBack(HWND window);

// The mouse to a point of a window's client area (device pixels), and its left button.
void MoveTo(HWND window, POINT client);
void PressLeft();
void ReleaseLeft();
void Click(HWND window, POINT client);
// A key pressed and let go, with Ctrl or Shift held when asked; and text typed as characters.
void Key(WORD virtualKey, bool control = false, bool shift = false);
void Type(const std::wstring& text);

// The first 16 hexadecimal digits of the SHA-1 of `bytes`.
std::string Sha1Prefix(std::span<const std::uint8_t> bytes);

} // namespace harness
