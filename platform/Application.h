// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's application object: initialises the toolkit, creates the forms it owns (the
// first becomes the main window) and runs the message loop until the main window closes.
#pragma once

#include <QApplication>

#include <exception>
#include <memory>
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

    // Qt's own widgets in Hungarian (their context menus), like the rest of the window.
    void Initialize();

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
    QApplication app_;
    // Declared after the toolkit, so the forms go before it.
    std::vector<std::unique_ptr<TForm>> forms_;
};

// The start-up of a program with one window: the application initialised, the window created
// as the main window, the message loop run until it is closed.
template <class MainForm>
int RunProgram(int& argc, char** argv)
{
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm<MainForm>();
    return Application.Run();
}
