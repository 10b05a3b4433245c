// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop, the terminal and the package know a program by. One application id names
// the desktop entry, the icon and the AppStream component alike, so that desktops match the
// program's windows to its menu entry. The build writes each program's identity into a
// generated header (write_program_identity in packaging/Program.cmake), so the values
// stand in one place: the program's CMakeLists.txt and project().
#pragma once

struct TProgramIdentity {
    const char* Id;          // reverse-DNS application id
    const char* Name;        // the executable, as typed in a terminal
    const char* Version;     // project()'s version
    const char* Description; // the line --help shows under the usage
    const char* IconFolder;  // resource folder of the icon's pictures, one file a size
};
