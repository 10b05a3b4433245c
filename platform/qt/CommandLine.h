// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line both programs understand: -h/--help, -v/--version and --zoom Z (the zoom to
// start at, platform/core/Zoom.h), read with QCommandLineParser, besides the options Qt takes
// for itself (-platform, -style, ...). Nothing else is accepted: an unknown option, a stray
// argument or a zoom out of range is refused with one error line and the usage on standard
// error, exit status 2, as command-line tools do for a usage error.
//
// Qt takes its own options out of the arguments only while it builds the application object,
// and building that needs a display. So the command line is read twice: first before, when an
// option the parser does not know may still be one of Qt's and nothing is decided on its
// account (so --help and --version alone answer with no display), then after, when whatever is
// left unknown is refused.
#pragma once

#include "platform/core/ProgramIdentity.h"

#include <QStringList>

#include <optional>

enum class TQtOptions { NotYetTaken, Taken };

struct TCommandLineAnswer {
    // The program's exit status when it ends here: it asked for help or the version, or was
    // refused. None when it should go on.
    std::optional<int> ExitStatus;
    // The zoom its window starts at.
    double Zoom = 1;
};

// Answers the command line on standard output or error.
TCommandLineAnswer AnswerCommandLine(const QStringList& arguments, const TProgramIdentity& identity,
                                     TQtOptions qtOptions);
