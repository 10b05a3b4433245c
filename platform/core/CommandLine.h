// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of both programs on every desktop, read before anything else is started:
// -h/--help and -v/--version, answered in Hungarian; --zoom Z (or --zoom=Z), the zoom the window
// starts at (platform/core/Zoom.h); and the program's own settings (platform/core/Setup.h):
// --frekvencia 320 (or --frekvencia=320) for a number, --veletlen for a switch. Anything else,
// or a value out of reach, is refused with one line that says what, and the usage, exit status
// 2, as command-line tools do for a usage error; so an unknown option is reported as such also
// where no window could be shown. A toolkit that takes options of its own (Qt's -platform X)
// names them, and they are left to it.
//
// A pure function: what to print and the status are returned, not printed, so that each
// desktop writes them where its programs' output goes, and a test reads them.
#pragma once

#include "platform/core/ProgramIdentity.h"
#include "platform/core/Setup.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr int UsageError = 2;

struct TCommandLineAnswer {
    // Set when the program ends here, with this status: it asked for help or the version, or
    // was refused.
    std::optional<int> ExitStatus;
    // UTF-8, for standard output and standard error.
    std::string Out;
    std::string Error;
    // The zoom the window starts at, and the settings it starts with.
    double Zoom = 1;
    TSetup Setup;
};

// How many values follow an option of the toolkit's own (0 for a switch, or for "-style=X"), or
// none when the option is not one of its own.
using TToolkitOptions = std::function<std::optional<int>(std::string_view option)>;

// `arguments` without the program's own name; `settings` the program's own.
TCommandLineAnswer AnswerCommandLine(std::span<const std::string> arguments, const TProgramIdentity& identity,
                                     std::span<const TSettingDefinition> settings = {},
                                     const TToolkitOptions& toolkitOptions = {});
