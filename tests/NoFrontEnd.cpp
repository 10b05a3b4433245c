// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The front end of a test that runs against the platform's core alone: there is none. The core
// names the contract's functions, so a program of it must have them; here each one fails the
// test that calls it, which shows the test needs a front end after all.

#include "platform/core/NativeApplication.h"
#include "platform/core/NativeText.h"
#include "platform/core/NativeTimer.h"
#include "platform/core/NativeWindow.h"

#include <QtGlobal>

namespace {

[[noreturn]] void NoFrontEnd(const char* asked)
{
    qFatal("a test of the core alone asked the front end for %s", asked);
}

} // namespace

std::unique_ptr<TNativeWindow> CreateNativeWindow(TWindowEvents&)
{
    NoFrontEnd("a window");
}

std::unique_ptr<TNativeTimer> CreateNativeTimer(std::function<void()>)
{
    NoFrontEnd("a timer");
}

TPicture RasteriseText(const TFont&, std::string_view, TPixel, TPixel, double)
{
    NoFrontEnd("a text's pixels");
}

int RunApplication(int&, char**, const TProgramIdentity&, const std::function<std::unique_ptr<TForm>()>&)
{
    NoFrontEnd("the application");
}

std::uint32_t SystemColorRGB(std::uint32_t)
{
    NoFrontEnd("a system colour");
}

void ReportHandlerException(const std::exception&)
{
    NoFrontEnd("the application-wide handler");
}
