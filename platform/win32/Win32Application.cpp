// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application of the contract (platform/core/NativeApplication.h) on Windows: the command
// line answered first, then COM for the screen readers, the main form made and shown, and the
// event loop run until the window is closed.

#include "platform/core/Application.h"
#include "platform/core/Colors.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Form.h"
#include "platform/core/NativeApplication.h"
#include "platform/win32/Console.h"
#include "platform/win32/EventLoop.h"
#include "platform/win32/ProcessArguments.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Session.h"
#include "platform/win32/Win32Window.h"

#include <windows.h>

#include <objbase.h>

namespace {

// COM on the window's thread, for as long as the program runs: screen readers reach the
// controls' accessible objects through it.
class TComApartment {
public:
    TComApartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~TComApartment() { CoUninitialize(); }
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;
};

// COLORREF is 0x00BBGGRR.
std::uint32_t FromColorRef(COLORREF color)
{
    return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

} // namespace

int RunApplication(int&, char**, const TProgramIdentity& identity, std::span<const TSettingDefinition> settings,
                   const std::function<std::unique_ptr<TForm>()>& createMainForm)
{
    const TCommandLineAnswer answer = AnswerCommandLine(ProcessArguments(), identity, settings);
    if (!answer.Out.empty())
        WriteToConsole(STD_OUTPUT_HANDLE, answer.Out);
    if (!answer.Error.empty())
        WriteToConsole(STD_ERROR_HANDLE, answer.Error);
    if (answer.ExitStatus)
        return *answer.ExitStatus;

    const TComApartment apartment;
    const std::unique_ptr<TForm> mainForm = StartMainForm(createMainForm, identity, answer.Zoom, answer.Setup);
    dynamic_cast<TWin32Window&>(mainForm->Window()).QuitOnClose();
    return TEventLoop(TWin32Session::Instance()).Run();
}

std::uint32_t SystemColorRGB(std::uint32_t systemColor)
{
    switch (systemColor) {
    case clBtnShadow:
        return FromColorRef(GetSysColor(COLOR_BTNSHADOW));
    case clBtnHighlight:
        return FromColorRef(GetSysColor(COLOR_BTNHIGHLIGHT));
    case clBtnFace:
    default:
        return FromColorRef(GetSysColor(COLOR_BTNFACE));
    }
}

// To a debugger's output, and to the console the program was started from, if any.
void ReportHandlerException(const std::exception& error)
{
    const std::string line = std::string(error.what()) + "\n";
    OutputDebugStringW(Utf16(line).c_str());
    WriteToConsole(STD_ERROR_HANDLE, line);
}
