// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application of the contract (platform/core/NativeApplication.h) headless: the command line
// answered as on the desktops, the main form made at the zoom it asks for and shown, and then a
// test's script run in place of the events. Its system colours are fixed (the button face a
// light grey), and what escapes a handler is kept for the test to read and written to
// standard error.

#include "platform/core/Application.h"
#include "platform/core/Colors.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Form.h"
#include "platform/core/NativeApplication.h"
#include "platform/headless/Headless.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::function<int(TForm&)>& RunScript()
{
    static std::function<int(TForm&)> script;
    return script;
}

} // namespace

namespace headless {

void SetRunScript(std::function<int(TForm&)> script)
{
    RunScript() = std::move(script);
}

} // namespace headless

int RunApplication(int& argc, char** argv, const TProgramIdentity& identity, std::span<const TSettingDefinition> settings,
                   const std::function<std::unique_ptr<TForm>()>& createMainForm)
{
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const TCommandLineAnswer answer = AnswerCommandLine(arguments, identity, settings);
    std::fputs(answer.Out.c_str(), stdout);
    std::fputs(answer.Error.c_str(), stderr);
    if (answer.ExitStatus)
        return *answer.ExitStatus;
    const std::unique_ptr<TForm> mainForm = StartMainForm(createMainForm, identity, answer.Zoom, answer.Setup);
    headless::TSession::Instance().DeliverPending();
    return RunScript() ? RunScript()(*mainForm) : 0;
}

std::uint32_t SystemColorRGB(std::uint32_t systemColor)
{
    switch (systemColor) {
    case clBtnShadow:
        return 0xA0A0A0;
    case clBtnHighlight:
        return 0xFFFFFF;
    case clBtnFace:
    default:
        return 0xF0F0F0;
    }
}

void ReportHandlerException(const std::exception& error)
{
    headless::TSession::Instance().Reports.emplace_back(error.what());
    std::fprintf(stderr, "%s\n", error.what());
}
