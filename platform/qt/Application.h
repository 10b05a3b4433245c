// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt front end's application object: initialises Qt, gives the program its identity (name,
// version, desktop entry, window icon) and runs the message loop until the main window closes.
// RunApplication (platform/core/NativeApplication.h) makes one, after answering the command
// line (platform/core/CommandLine.h), and creates the main form in it.
#pragma once

#include "platform/core/ProgramIdentity.h"
#include "platform/qt/DisplayGuard.h"

#include <QApplication>

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // Qt's own texts in Hungarian (context menus, dialogs), like the rest of the window,
    // whatever the system's language.
    void Initialize();

    // The name and version, the desktop entry that desktops match the windows to, and the
    // window icon of every window.
    void Identify(const TProgramIdentity& identity);

    // Runs the message loop; returns the program's exit code.
    int Run();

private:
    // Stands while app_ connects to the display; declared first, so it is there before.
    TDisplayGuard displayGuard_;
    QApplication app_;
};
