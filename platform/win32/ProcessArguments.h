// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The process's arguments as the programs' command line (platform/core/CommandLine.h) reads
// them: UTF-8, without the program's name, taken from its wide command line whatever the
// system's code page. What the command line answers goes to the console the program was
// started from, if any (platform/win32/Console.h): a GUI program has none of its own.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> ProcessArguments();
