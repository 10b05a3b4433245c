// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/win32/Console.h"

#include "platform/win32/Utf16.h"

namespace {

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != FALSE;
}

// The console of the process that started this one, opened once; none when it had none.
HANDLE ParentConsole()
{
    static const HANDLE console = [] {
        if (!AttachConsole(ATTACH_PARENT_PROCESS))
            return INVALID_HANDLE_VALUE;
        return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    }();
    return console;
}

// A console is written in UTF-16, so the text shows whatever its code page; a pipe or a file
// gets the UTF-8 bytes themselves.
void Write(HANDLE handle, std::string_view text)
{
    DWORD written = 0;
    if (IsConsole(handle)) {
        const std::wstring wide = Utf16(text);
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
}

} // namespace

void WriteToConsole(DWORD stream, std::string_view text)
{
    const HANDLE own = GetStdHandle(stream);
    if (own && own != INVALID_HANDLE_VALUE && GetFileType(own) != FILE_TYPE_UNKNOWN) {
        Write(own, text);
        return;
    }
    const HANDLE parent = ParentConsole();
    if (parent != INVALID_HANDLE_VALUE)
        Write(parent, text);
}
