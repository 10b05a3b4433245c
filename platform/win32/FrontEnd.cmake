# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows front end's build (DEMOS_FRONT_END win32, the windows preset, cross-compiled with
# mingw-w64 by Toolchain.cmake): each program one .exe with nothing beside it, its icon, version
# information and manifest compiled in (WindowsProgram.cmake), handed out as a portable zip and a
# per-user installer (WindowsDeliverables.cmake), tested in tests/win32 and measured by
# bench/win32, both under Wine.
enable_language(RC)

# The wide-character functions throughout (strings are UTF-8 in the core and converted at the
# boundary); Windows 10's API, for the per-monitor DPI functions.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX WINVER=0x0A00 _WIN32_WINNT=0x0A00)
# libgcc, libstdc++ and winpthreads linked in, so each program stands alone; what no program
# calls is left out.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-ffunction-sections> $<$<COMPILE_LANGUAGE:CXX>:-fdata-sections>)
add_link_options(-static LINKER:--gc-sections $<$<CONFIG:Release>:-s>)

include("${CMAKE_CURRENT_LIST_DIR}/WindowsProgram.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/WindowsDeliverables.cmake")

set(DEMOS_FRONT_END_TESTS tests/win32)
set(DEMOS_FRONT_END_BENCHMARKS bench/win32)
set(DEMOS_FRONT_END_BENCH_DRIVER bench/win32/measure.py)

# The program's executable: its start-up `source`, its window's library, and the front end.
function(add_demo_executable target source window)
    add_executable(${target} WIN32 ${source})
    target_link_libraries(${target} PRIVATE ${window} platform_win32)
endfunction()

function(add_demo_program target)
    add_windows_program(${target} ${ARGN})
endfunction()

# What is handed out of both programs together: the portable zip and the installer.
macro(add_front_end_deliverables)
    add_windows_deliverables()
endmacro()
