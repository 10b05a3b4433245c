// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/win32/ProcessArguments.h"

#include "platform/win32/Utf16.h"

#include <windows.h>

#include <shellapi.h>

// Splits the process's wide command line by the system's own quoting rules and converts each
// argument after the first; LocalFree gives back array and strings together.
std::vector<std::string> ProcessArguments()
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}
