# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop front end's build (DEMOS_FRONT_END qt, the release, debug and asan presets): Qt 6
# Widgets programs that Linux desktops know (DesktopProgram.cmake) and a Debian package holds
# (packaging/), tested in tests/ on the offscreen platform and on Xvfb, measured in bench/.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
qt_standard_project_setup()
include("${CMAKE_CURRENT_LIST_DIR}/DesktopProgram.cmake")

set(DEMOS_FRONT_END_TESTS tests)
set(DEMOS_FRONT_END_BENCHMARKS bench)

# The program's executable: its start-up `source`, its window's library, and the front end.
function(add_demo_executable target source window)
    qt_add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${window} platform_qt)
endfunction()

function(add_demo_program target)
    add_desktop_program(${target} ${ARGN})
endfunction()

# What is handed out of both programs together: the Debian package. A macro, so that the
# package's file name it sets reaches the tests.
macro(add_front_end_deliverables)
    add_subdirectory(packaging)
endmacro()
