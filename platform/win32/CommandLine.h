// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line both programs understand on Windows, as on the desktop: -h/--help and
// -v/--version, answered in Hungarian, and --zoom Z (or --zoom=Z), the zoom the window starts
// at, 0.5 to 4 (platform/core/Zoom.h). Anything else is refused with one line that says what,
// and the usage, exit status 2, as command-line tools do for a usage error. Reading is apart
// from writing: a GUI program has no console of its own, so what it answers goes to the console
// it was started from, if any (platform/win32/Console.h).
#pragma once

#include "platform/core/ProgramIdentity.h"

#include <optional>
#include <string>
#include <vector>

struct TCommandLineReply {
    // Set when the program ends here, with this status.
    std::optional<int> Status;
    // UTF-8, for standard output and standard error.
    std::string Out;
    std::string Error;
    // The zoom the window starts at.
    double Zoom = 1;
};

// `arguments` without the program's own name.
TCommandLineReply AnswerCommandLine(const std::vector<std::string>& arguments, const TProgramIdentity& identity);

// The process's arguments, UTF-8, without the program's name: read from its wide command line,
// whatever the system's code page.
std::vector<std::string> ProcessArguments();
