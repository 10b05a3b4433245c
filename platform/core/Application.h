// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up of a program with one window, the same for every front end: the application
// initialised, the window created as the main window (construction, then its creation event),
// and the events run until it is closed (platform/core/NativeApplication.h).
#pragma once

#include "platform/core/NativeApplication.h"
#include "platform/core/ProgramIdentity.h"

#include <memory>

// A form as the application creates it: constructed, then its creation event run.
template <class FormClass>
std::unique_ptr<FormClass> CreateFormObject()
{
    auto form = std::make_unique<FormClass>();
    form->RunCreation();
    return form;
}

template <class MainForm>
int RunProgram(int& argc, char** argv, const TProgramIdentity& identity)
{
    return RunApplication(argc, argv, identity, [] { return CreateFormObject<MainForm>(); });
}
