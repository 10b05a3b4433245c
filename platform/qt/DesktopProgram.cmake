# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A program as desktops and packages know it. For a program <target> this
#  - writes its identity into the header "<target>/ProgramIdentity.h" (the application id, the
#    name, project()'s version, the summary --help shows);
#  - renders its icon, packaging/<target>/icon.svg, into PNG pictures of every size desktops
#    ask for, and compiles the small ones into the program as its window icon;
#  - makes its desktop entry from packaging/desktop.in, and its AppStream metainfo and manual
#    page from the templates beside its icon (metainfo.xml.in, manual.1.in);
#  - installs all of it, and the program, where desktops look for them under the prefix.
# Nothing installed names the build tree or the prefix, so an install can go anywhere.
#
#   add_desktop_program(<target> ID <reverse-DNS id>
#                       NAME <Hungarian name> NAME_EN <English name>
#                       SUMMARY <Hungarian summary> SUMMARY_EN <English summary>
#                       KEYWORDS <Hungarian words...> KEYWORDS_EN <English words...>)
include(GNUInstallDirs)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GZIP gzip REQUIRED)

set(DESKTOP_ICON_SIZES 16 32 48 64 128 256)
# The window icon's sizes: those title bars and window lists draw it at. Decoding the larger ones
# and sending them to the display would hold up the first picture by some 15 ms; menus and docks
# take those from the installed theme.
set(WINDOW_ICON_SIZES 16 32 48 64)

function(add_desktop_program target)
    cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "ID;NAME;NAME_EN;SUMMARY;SUMMARY_EN" "KEYWORDS;KEYWORDS_EN")
    set(PROGRAM_EXECUTABLE ${target})
    set(PROGRAM_ICON_FOLDER "/program-icon")
    set(templates "${PROJECT_SOURCE_DIR}/packaging/${target}")
    set(made "${CMAKE_CURRENT_BINARY_DIR}/desktop")

    write_program_identity(${target})
    desktop_program_icon()
    desktop_program_documents()

    # The program links no shared library of the project's own: it looks for none beside it.
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "")
    install(TARGETS ${target} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

    # The package's checks look the programs up here.
    set_property(GLOBAL APPEND PROPERTY DESKTOP_PROGRAMS "${target}=${PROGRAM_ID}")
    set_property(GLOBAL APPEND PROPERTY DESKTOP_FILES "${made}/${PROGRAM_ID}.desktop")
    set_property(GLOBAL APPEND PROPERTY METAINFO_FILES "${made}/${PROGRAM_ID}.metainfo.xml")
endfunction()

# The icon's pictures, rendered at build time, compiled into the program and installed with the
# SVG into the hicolor theme. Reads the variables add_desktop_program sets.
function(desktop_program_icon)
    file(MAKE_DIRECTORY "${made}/icon")
    set(pictures)
    set(window_icon)
    foreach(size IN LISTS DESKTOP_ICON_SIZES)
        set(picture "${made}/icon/${size}.png")
        add_custom_command(OUTPUT "${picture}"
            COMMAND "${RSVG_CONVERT}" --width ${size} --height ${size} --output "${picture}" "${templates}/icon.svg"
            DEPENDS "${templates}/icon.svg"
            COMMENT "Rendering the ${size} pixel icon of ${target}"
            VERBATIM)
        list(APPEND pictures "${picture}")
        if(size IN_LIST WINDOW_ICON_SIZES)
            list(APPEND window_icon "${picture}")
        endif()
        install(FILES "${picture}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
                RENAME "${PROGRAM_ID}.png")
    endforeach()
    # Rendered with the program, though only the small ones are compiled in: the install takes all.
    add_custom_target(${target}_icon_pictures DEPENDS ${pictures})
    add_dependencies(${target} ${target}_icon_pictures)
    qt_add_resources(${target} "${target}_icon" PREFIX "${PROGRAM_ICON_FOLDER}" BASE "${made}/icon" FILES ${window_icon})
    install(FILES "${templates}/icon.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
            RENAME "${PROGRAM_ID}.svg")
endfunction()

# The desktop entry, the AppStream metainfo and the manual page, made and installed. Reads the
# variables add_desktop_program sets.
function(desktop_program_documents)
    configure_file("${PROJECT_SOURCE_DIR}/packaging/desktop.in" "${made}/${PROGRAM_ID}.desktop" @ONLY)
    configure_file("${templates}/metainfo.xml.in" "${made}/${PROGRAM_ID}.metainfo.xml" @ONLY)
    configure_file("${templates}/manual.1.in" "${made}/${target}.1" @ONLY)
    compress_for_install("${made}/${target}.1" "${made}/${target}.1.gz")
    install(FILES "${made}/${PROGRAM_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${made}/${PROGRAM_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
    install(FILES "${made}/${target}.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endfunction()

# gzip -9n, as Debian compresses documentation: no name or time stamp inside, so the same
# input always gives the same bytes. Done when CMake configures, as the input is made then too.
function(compress_for_install input output)
    execute_process(COMMAND "${GZIP}" -9nc "${input}" OUTPUT_FILE "${output}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()
