// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window procedure is called by the system, which knows nothing of C++ exceptions: one thrown
// through it would end the program, or worse. Every procedure of the front end runs its work
// through Guarded(), which hands what escaped to the application-wide handler and answers 0.
#pragma once

#include "platform/core/NativeApplication.h"

#include <windows.h>

#include <exception>
#include <stdexcept>

template <class Work>
LRESULT Guarded(Work&& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        ReportHandlerException(error);
    } catch (...) {
        ReportHandlerException(std::runtime_error("an exception of unknown type in a window procedure"));
    }
    return 0;
}
