// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Front-end contract, part 5 of 5: the application. Its start-up, which creates the main form
// and runs the events until the program ends; its system colours; and its application-wide
// handler of an exception that escaped an event handler.
#pragma once

#include "platform/core/ProgramIdentity.h"
#include "platform/core/Setup.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>

class TForm;

// Starts the toolkit, has createMainForm() make the main window, shows it and runs the events:
// returns the program's exit status when they end. A desktop answers its command line first
// (platform/core/CommandLine.h: --help, --version, a refusal) without making the form; the
// form starts at the zoom and with the settings (`settings`, the program's own) its command
// line or address asks for (StartMainForm, platform/core/Application.h).
int RunApplication(int& argc, char** argv, const TProgramIdentity& identity, std::span<const TSettingDefinition> settings,
                   const std::function<std::unique_ptr<TForm>()>& createMainForm);

// The system's colour (clBtnFace, clBtnShadow, clBtnHighlight) as 0xRRGGBB, as it is now.
std::uint32_t SystemColorRGB(std::uint32_t systemColor);

// Reports an exception that escaped an event handler; the event is then abandoned.
void ReportHandlerException(const std::exception& error);
