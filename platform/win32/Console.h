// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a GUI program's text goes. It has no console of its own: what it writes goes to its
// standard output or error where the one who started it redirected them (a pipe, a file), else
// to the console of the process that started it (a command prompt), and otherwise nowhere.
#pragma once

#include <windows.h>

#include <string_view>

// `stream` is STD_OUTPUT_HANDLE or STD_ERROR_HANDLE; `text` is UTF-8.
void WriteToConsole(DWORD stream, std::string_view text);
