// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's application object: initialises the toolkit, creates the forms it owns (the
// first becomes the main window) and runs the message loop until the main window closes. The
// start-up both programs share, RunProgram, also answers the command line and gives the
// program its identity (name, version, desktop entry, window icon).
#pragma once

#include "platform/CommandLine.h"
#include "platform/DisplayGuard.h"
#include "platform/ProgramIdentity.h"

#include <QApplication>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

class TForm;

// A form as the application creates it: constructed, then its creation event run.
template <class FormClass>
std::unique_ptr<FormClass> CreateFormObject()
{
    auto form = std::make_unique<FormClass>();
    form->RunCreation();
    return form;
}

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // Qt's own texts in Hungarian (context menus, the command line's usage), like the rest of
    // the window, whatever the system's language.
    void Initialize();

    // The name and version, the desktop entry that desktops match the windows to, and the
    // window icon of every window.
    void Identify(const TProgramIdentity& identity);

    template <class FormClass>
    FormClass& CreateForm()
    {
        auto form = CreateFormObject<FormClass>();
        FormClass& created = *form;
        forms_.push_back(std::move(form));
        return created;
    }

    // Shows the main window and runs the message loop; returns the program's exit code.
    int Run();

    // The application-wide handler: reports an exception that escaped an event handler.
    static void HandleException(const std::exception& error);

private:
    // Stands while app_ connects to the display; declared first, so it is there before.
    TDisplayGuard displayGuard_;
    QApplication app_;
    // Declared after the toolkit, so the forms go before it.
    std::vector<std::unique_ptr<TForm>> forms_;
};

// Answers --help and --version before the application object exists, as they need no display:
// the exit status, or none when the program should go on.
std::optional<int> AnswerBeforeStart(int& argc, char** argv, const TProgramIdentity& identity);

// The start-up of a program with one window: the command line answered, the application
// initialised, the window created as the main window, the message loop run until it is closed.
template <class MainForm>
int RunProgram(int& argc, char** argv, const TProgramIdentity& identity)
{
    if (const auto status = AnswerBeforeStart(argc, argv, identity))
        return *status;
    // The one application object of the program, which connects to the display.
    TApplication Application(argc, argv);
    Application.Initialize();
    // Qt has taken out its own options; whatever else is left must be ours.
    if (const auto status = AnswerCommandLine(QCoreApplication::arguments(), identity, TQtOptions::Taken))
        return *status;
    Application.Identify(identity);
    Application.CreateForm<MainForm>();
    return Application.Run();
}
