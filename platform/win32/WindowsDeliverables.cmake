# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Windows edition hands out, both programs together, in the build's folder "deliver":
#  - a portable zip: the two programs, the licence and a short Hungarian read-me, nothing to
#    install (a USB stick, a shared folder);
#  - an installer made with makensis (Installer.nsi.in): for the user alone, with no
#    administrator, Start-menu entries under the Hungarian names, an entry in the list of
#    installed programs with icon, version and an uninstaller that leaves nothing behind; /S
#    installs and uninstalls silently.
find_program(MAKENSIS makensis REQUIRED)

set(WINDOWS_DELIVER_FOLDER "${CMAKE_BINARY_DIR}/deliver")
set(WINDOWS_ZIP "${WINDOWS_DELIVER_FOLDER}/physicsdemos-${PROJECT_VERSION}-windows-x64.zip")
set(WINDOWS_INSTALLER "${WINDOWS_DELIVER_FOLDER}/physicsdemos-${PROJECT_VERSION}-telepito.exe")

function(add_windows_deliverables)
    get_property(programs GLOBAL PROPERTY WINDOWS_PROGRAMS)
    set(staged "${CMAKE_BINARY_DIR}/deliver-staged")
    set(readme "${staged}/OLVASSEL.txt")
    set(licence "${staged}/LICENC.txt")
    configure_file("${WINDOWS_PROGRAM_SOURCES}/OLVASSEL.txt.in" "${readme}" @ONLY NEWLINE_STYLE CRLF)
    configure_file("${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt" "${licence}" COPYONLY)

    set(files)
    set(executables)
    foreach(program IN LISTS programs)
        list(APPEND files "$<TARGET_FILE:${program}>")
        list(APPEND executables "${program}.exe")
    endforeach()
    add_custom_command(OUTPUT "${WINDOWS_ZIP}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${WINDOWS_DELIVER_FOLDER}"
        COMMAND "${CMAKE_COMMAND}" -E copy ${files} "${staged}"
        COMMAND "${CMAKE_COMMAND}" -E chdir "${staged}" "${CMAKE_COMMAND}" -E tar cf "${WINDOWS_ZIP}" --format=zip
                --mtime=${DEMOS_RELEASE_DATE} ${executables} OLVASSEL.txt LICENC.txt
        DEPENDS ${programs} "${readme}" "${licence}"
        COMMENT "Packing the portable zip"
        VERBATIM)

    foreach(program IN LISTS programs)
        get_property(name GLOBAL PROPERTY WINDOWS_PROGRAM_NAME_${program})
        string(APPEND INSTALLER_FILES "  File \"${staged}/${program}.exe\"\n")
        string(APPEND INSTALLER_SHORTCUTS "  CreateShortcut \"$SMPROGRAMS\\${name}.lnk\" \"$INSTDIR\\${program}.exe\"\n")
        string(APPEND INSTALLER_REMOVALS "  Delete \"$INSTDIR\\${program}.exe\"\n  Delete \"$SMPROGRAMS\\${name}.lnk\"\n")
    endforeach()
    list(GET programs 0 INSTALLER_ICON_PROGRAM)
    set(script "${CMAKE_BINARY_DIR}/Installer.nsi")
    configure_file("${WINDOWS_PROGRAM_SOURCES}/Installer.nsi.in" "${script}" @ONLY)
    add_custom_command(OUTPUT "${WINDOWS_INSTALLER}"
        COMMAND "${MAKENSIS}" -V2 -INPUTCHARSET UTF8 "${script}"
        DEPENDS "${WINDOWS_ZIP}" "${script}"
        COMMENT "Making the installer with makensis"
        VERBATIM)
    add_custom_target(windows_deliverables ALL DEPENDS "${WINDOWS_ZIP}" "${WINDOWS_INSTALLER}")
endfunction()
