# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop front end's build (DEMOS_FRONT_END qt, the release, debug and asan presets): Qt 6
# Widgets programs that Linux desktops know (DesktopProgram.cmake) and a Debian package holds
# (packaging/), tested in tests/ on the offscreen platform and on Xvfb, measured in bench/.

# Hardened as Debian builds its packages: position-independent executables, read-only
# relocations bound at start-up (full RELRO), stack protector and checked C library calls.
# The sanitizer build (the asan preset) turns it off: the checked calls would hide memory
# errors from ASan.
option(DEMOS_HARDENING "Build with the hardening flags Debian's packages use" ON)
if(DEMOS_HARDENING)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(-fstack-protector-strong)
    # The checked calls need the optimiser; a debug build would only warn about them.
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# gold links a Qt program in a quarter of the time ld takes, and there are some fifty of them
# with the tests; it comes with binutils where the distribution still ships it.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold DEMOS_HAVE_GOLD)
if(DEMOS_HAVE_GOLD)
    add_link_options(-fuse-ld=gold)
endif()

find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
qt_standard_project_setup()
include("${CMAKE_CURRENT_LIST_DIR}/DesktopProgram.cmake")

set(DEMOS_FRONT_END_TESTS tests)
set(DEMOS_FRONT_END_BENCHMARKS bench)
set(DEMOS_FRONT_END_BENCH_DRIVER bench/measure.py)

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
