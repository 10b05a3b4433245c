// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The test programs' start, in a file of its own so that a program with a main of its own (one
// that registers its tests first) links the harness without it.
#include <gtest/gtest.h>
#include <objbase.h>

// As a demo starts: COM on the thread, for the screen readers' objects.
int main(int argc, char** argv)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    CoUninitialize();
    return status;
}
