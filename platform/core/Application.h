// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up of a program with one window, the same for every front end: the application
// initialised, the window created as the main window (construction, then its creation event),
// and the events run until it is closed (platform/core/NativeApplication.h).
#pragma once

#include "platform/core/Form.h"
#include "platform/core/NativeApplication.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/core/Setup.h"

#include <functional>
#include <memory>
#include <optional>

// A form as the application creates it: constructed, then its creation event run.
template <class FormClass>
std::unique_ptr<FormClass> CreateFormObject()
{
    auto form = std::make_unique<FormClass>();
    form->RunCreation();
    return form;
}

// The main form made, named after the program, at the zoom (if one was asked for) and with the
// settings asked for, set before its first tick, and shown: what every front end's
// application does.
std::unique_ptr<TForm> StartMainForm(const std::function<std::unique_ptr<TForm>()>& createMainForm,
                                     const TProgramIdentity& identity, std::optional<double> zoom,
                                     const TSetup& setup);

// The settings a form class takes: its static Settings(), where it has one.
template <class FormClass>
std::span<const TSettingDefinition> SettingsOf()
{
    if constexpr (requires { FormClass::Settings(); })
        return FormClass::Settings();
    else
        return {};
}

template <class MainForm>
int RunProgram(int& argc, char** argv, const TProgramIdentity& identity)
{
    return RunApplication(argc, argv, identity, SettingsOf<MainForm>(), [] { return CreateFormObject<MainForm>(); });
}
