# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A demo as the build hands it out: a desktop program (packaging/DesktopProgram.cmake) when the
# front end is Qt, a page (packaging/WebPage.cmake) when it is the browser. Both take the same
# description of the program, and both give it its identity header.
#
#   add_demo_program(<target> ID <reverse-DNS id>
#                    NAME <Hungarian name> NAME_EN <English name>
#                    SUMMARY <Hungarian summary> SUMMARY_EN <English summary>
#                    KEYWORDS <Hungarian words...> KEYWORDS_EN <English words...>)

# Where the identity headers are written; a target that includes them adds this folder.
set(DEMO_PROGRAM_HEADERS "${CMAKE_BINARY_DIR}/generated")

if(DEMOS_FRONT_END STREQUAL "web")
    include(packaging/WebPage.cmake)
else()
    include(packaging/DesktopProgram.cmake)
endif()

# The program's executable for the front end the build is for: its start-up `source`, its
# window's library, and the front end.
function(add_demo_executable target source window)
    if(DEMOS_FRONT_END STREQUAL "web")
        add_executable(${target} ${source})
    else()
        qt_add_executable(${target} ${source})
    endif()
    target_link_libraries(${target} PRIVATE ${window} platform_${DEMOS_FRONT_END})
endfunction()

function(add_demo_program target)
    if(DEMOS_FRONT_END STREQUAL "web")
        add_web_page(${target} ${ARGN})
    else()
        add_desktop_program(${target} ${ARGN})
    endif()
endfunction()

# The program's identity, "<target>/ProgramIdentity.h", from the variables of the caller:
# PROGRAM_ID, PROGRAM_EXECUTABLE, PROGRAM_SUMMARY and PROGRAM_ICON_FOLDER.
function(write_program_identity target)
    configure_file("${PROJECT_SOURCE_DIR}/packaging/ProgramIdentity.h.in"
                   "${DEMO_PROGRAM_HEADERS}/${target}/ProgramIdentity.h" @ONLY)
    target_include_directories(${target} PRIVATE "${DEMO_PROGRAM_HEADERS}")
endfunction()
