// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/win32/Harness.h"

#include "platform/win32/EventLoop.h"
#include "platform/win32/Win32Controls.h"
#include "platform/win32/Win32Session.h"
#include "platform/win32/Win32Window.h"

#include <bcrypt.h>

#include <vector>

namespace harness {

namespace {

// One SendInput call puts its events into the input stream with nothing else in between, so Click
// and Key pass a press and its release as one batch.
void Send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT Mouse(DWORD flags, LONG dx = 0, LONG dy = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.dwFlags = flags;
    return input;
}

// Without KEYEVENTF_KEYUP in the flags this is a press. Type passes key 0 and puts the character
// in the scan field, as KEYEVENTF_UNICODE requires.
INPUT Keyboard(WORD key, DWORD flags, WORD scan = 0)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    return input;
}

} // namespace

// Casting to a reference makes a window of another front end throw std::bad_cast instead of
// yielding a null pointer.
HWND HandleOf(const TForm& form)
{
    return dynamic_cast<const TWin32Window&>(form.Window()).Handle();
}

HWND HandleOf(const TWinControl& control)
{
    return dynamic_cast<const TWin32Control&>(control.Native()).Handle();
}

// The condition never holds, so the loop runs until the time is up.
void RunEventsFor(int ms)
{
    RunEventsUntil([] { return false; }, ms);
}

// Handles what is pending before asking `done`, and asks `done` before looking at the clock, so
// even with 0 ms there is one full pass.
bool RunEventsUntil(const std::function<bool()>& done, int ms)
{
    TWin32Session& session = TWin32Session::Instance();
    TEventLoop loop(session);
    const double end = session.Now() + ms;
    for (;;) {
        loop.RunPending();
        if (done())
            return true;
        const double left = end - session.Now();
        if (left <= 0)
            return false;
        // Sleeps until a message arrives, but 6 ms at most, so that `done` and the loop's own work
        // get their turn without one. The added 1 keeps a remainder such as 0.4 ms from becoming a
        // zero wait that spins.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min(left, 5.0)) + 1, QS_ALLINPUT);
    }
}

bool ShowAndActivate(TForm& form)
{
    form.Show();
    const HWND window = HandleOf(form);
    // Waits for both the system and the form itself to report activation; gives false after the
    // default 5000 ms.
    return RunEventsUntil([&form, window] { return GetActiveWindow() == window && form.Activated(); });
}

TPicture ReadBack(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    const TDeviceSize size{client.right, client.bottom};
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.Width;
    // A negative height makes the bitmap top-down, so its first row is the window's top row. At 32
    // bits a pixel the rows have no padding, and the copy below can run through them with one
    // index.
    format.bmiHeader.biHeight = -size.Height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC shown = GetDC(window);
    const HDC copy = CreateCompatibleDC(shown);
    const HBITMAP bitmap = CreateDIBSection(copy, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ before = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, size.Width, size.Height, shown, 0, 0, SRCCOPY);
    // GDI may batch its calls; the flush completes the BitBlt before the bits are read directly
    // from memory.
    GdiFlush();
    TPicture picture(size, 1);
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; i < std::size_t(size.Width) * std::size_t(size.Height); ++i)
        picture.Bits()[i] = Opaque(pixels[i] & 0xFFFFFFu);
    // A bitmap cannot be deleted while selected into a device context, so the earlier one goes
    // back first.
    SelectObject(copy, before);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, shown);
    return picture;
}

void MoveTo(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    // Absolute coordinates run from 0 to 65535 over the primary screen.
    const LONG dx = MulDiv(client.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    // Dividing by the last pixel's index maps that pixel to 65535: on a screen 1080 high, 1079
    // gives 65535 and 540 gives 32798.
    const LONG dy = MulDiv(client.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    Send({Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, dx, dy)});
}

// Sent without its release, so that a caller can run events while the button is held.
void PressLeft()
{
    Send({Mouse(MOUSEEVENTF_LEFTDOWN)});
}

void ReleaseLeft()
{
    Send({Mouse(MOUSEEVENTF_LEFTUP)});
}

void Click(HWND window, POINT client)
{
    MoveTo(window, client);
    Send({Mouse(MOUSEEVENTF_LEFTDOWN), Mouse(MOUSEEVENTF_LEFTUP)});
}

// The modifiers go down before the key and come up after it in reverse order. Ctrl+V is sent as
// Ctrl down, V down, V up, Ctrl up, which leaves no modifier held for later input.
void Key(WORD virtualKey, bool control, bool shift)
{
    std::vector<INPUT> inputs;
    if (control)
        inputs.push_back(Keyboard(VK_CONTROL, 0));
    if (shift)
        inputs.push_back(Keyboard(VK_SHIFT, 0));
    inputs.push_back(Keyboard(virtualKey, 0));
    inputs.push_back(Keyboard(virtualKey, KEYEVENTF_KEYUP));
    if (shift)
        inputs.push_back(Keyboard(VK_SHIFT, KEYEVENTF_KEYUP));
    if (control)
        inputs.push_back(Keyboard(VK_CONTROL, KEYEVENTF_KEYUP));
    Send(inputs);
}

// Sends UTF-16 units instead of virtual keys, so the result doesn't depend on the keyboard layout.
// A character outside the basic plane goes as two surrogates, each with its own press and release.
void Type(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t character : text) {
        inputs.push_back(Keyboard(0, KEYEVENTF_UNICODE, character));
        inputs.push_back(Keyboard(0, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, character));
    }
    Send(inputs);
}

std::string Sha1Prefix(std::span<const std::uint8_t> bytes)
{
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    unsigned char digest[20] = {};
    BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA1_ALGORITHM, nullptr, 0);
    BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0);
    BCryptHashData(hash, const_cast<PUCHAR>(bytes.data()), static_cast<ULONG>(bytes.size()), 0);
    BCryptFinishHash(hash, digest, sizeof digest, 0);
    BCryptDestroyHash(hash);
    BCryptCloseAlgorithmProvider(algorithm, 0);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    // Eight of the digest's 20 bytes make the 16 digits, high half first: 0xA3 becomes "a3".
    for (int i = 0; i < 8; ++i)
        hex += {Digits[digest[i] >> 4], Digits[digest[i] & 0xF]};
    return hex;
}

} // namespace harness
