# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What every front end's programs share (platform/<front end>/FrontEnd.cmake makes them).

# Where the identity headers are written; a target that includes them adds this folder.
set(DEMO_PROGRAM_HEADERS "${CMAKE_BINARY_DIR}/generated")

# The program's identity, "<target>/ProgramIdentity.h", from the variables of the caller:
# PROGRAM_ID, PROGRAM_EXECUTABLE, PROGRAM_SUMMARY and PROGRAM_ICON_FOLDER.
function(write_program_identity target)
    configure_file("${PROJECT_SOURCE_DIR}/packaging/ProgramIdentity.h.in"
                   "${DEMO_PROGRAM_HEADERS}/${target}/ProgramIdentity.h" @ONLY)
    target_include_directories(${target} PRIVATE "${DEMO_PROGRAM_HEADERS}")
endfunction()
