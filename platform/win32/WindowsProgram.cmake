# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A program as Windows knows it. For a program <target> this
#  - writes its identity into the header "<target>/ProgramIdentity.h";
#  - renders its icon, packaging/<target>/icon.svg, at the sizes Windows draws icons at (title
#    bar, task bar, Start menu, Explorer's views up to 256 pixels) and packs them into one .ico;
#  - compiles into the .exe the icon, the version information Explorer's Properties show
#    (Hungarian name and summary, version, licence) and the manifest: common controls 6,
#    per-monitor DPI awareness (version 2), UTF-8 as the process's code page, no elevation.
#
#   add_windows_program(<target> ID <reverse-DNS id> NAME <Hungarian name> SUMMARY <Hungarian summary> ...)
# (the English and keyword arguments the desktop's build takes are accepted and not used here)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)

set(WINDOWS_ICON_SIZES 16 20 24 32 40 48 64 96 128 256)
set(WINDOWS_PROGRAM_SOURCES "${CMAKE_CURRENT_LIST_DIR}")

function(add_windows_program target)
    cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "ID;NAME;NAME_EN;SUMMARY;SUMMARY_EN" "KEYWORDS;KEYWORDS_EN")
    set(PROGRAM_EXECUTABLE ${target})
    set(PROGRAM_ICON_FOLDER "")
    set(made "${CMAKE_CURRENT_BINARY_DIR}/windows")
    write_program_identity(${target})

    set(PROGRAM_ICON "${made}/${target}.ico")
    windows_program_icon("${PROJECT_SOURCE_DIR}/packaging/${target}/icon.svg" "${PROGRAM_ICON}")

    set(PROGRAM_MANIFEST "${made}/${target}.manifest")
    configure_file("${WINDOWS_PROGRAM_SOURCES}/Program.manifest.in" "${PROGRAM_MANIFEST}" @ONLY)
    set(PROGRAM_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
    configure_file("${WINDOWS_PROGRAM_SOURCES}/Program.rc.in" "${made}/${target}.rc" @ONLY)
    target_sources(${target} PRIVATE "${made}/${target}.rc")
    set_source_files_properties("${made}/${target}.rc" PROPERTIES OBJECT_DEPENDS "${PROGRAM_ICON};${PROGRAM_MANIFEST}")

    # The deliverables and their tests find the programs by these.
    set_property(GLOBAL APPEND PROPERTY WINDOWS_PROGRAMS ${target})
    set_property(GLOBAL PROPERTY WINDOWS_PROGRAM_NAME_${target} "${PROGRAM_NAME}")
endfunction()

# The icon's pictures, rendered as the desktop's are, packed smallest first into one .ico (the
# 256-pixel one stored as PNG, as Windows Vista and later read it).
function(windows_program_icon svg ico)
    get_filename_component(folder "${ico}" DIRECTORY)
    set(pictures)
    foreach(size IN LISTS WINDOWS_ICON_SIZES)
        list(APPEND pictures "${folder}/icon-${size}.png")
    endforeach()
    set(render)
    foreach(size IN LISTS WINDOWS_ICON_SIZES)
        list(APPEND render COMMAND "${RSVG_CONVERT}" --width ${size} --height ${size}
                           --output "${folder}/icon-${size}.png" "${svg}")
    endforeach()
    add_custom_command(OUTPUT "${ico}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
        ${render}
        COMMAND "${IMAGEMAGICK_CONVERT}" ${pictures} "${ico}"
        DEPENDS "${svg}"
        COMMENT "Rendering the icon of ${target} into ${ico}"
        VERBATIM)
endfunction()
