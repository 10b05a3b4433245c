# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Each demo as a learning platform's activity: <target>-scorm.zip in the folder "scorm" of the
# build, a SCORM 1.2 package (the run-time's version that platforms such as Moodle run) holding
# imsmanifest.xml (imsmanifest.xml.in), the single-file page and its icon. The page itself finds
# the platform's run-time and reports to it (platform/web/Scorm.js).

set(WEB_SCORM_FOLDER "${CMAKE_BINARY_DIR}/scorm")

# Called once every page is added.
function(add_scorm_packages)
    get_property(targets GLOBAL PROPERTY WEB_PAGE_TARGETS)
    set(packages)
    foreach(target IN LISTS targets)
        get_property(PROGRAM_ID GLOBAL PROPERTY WEB_PAGE_ID_${target})
        get_property(PROGRAM_NAME GLOBAL PROPERTY WEB_PAGE_NAME_${target})
        set(PROGRAM_PAGE "${target}.html")
        set(PROGRAM_ICON "${target}.svg")
        set(staged "${CMAKE_BINARY_DIR}/scorm-staged/${target}")
        set(package "${WEB_SCORM_FOLDER}/${target}-scorm.zip")
        configure_file("${WEB_PAGE_SOURCES}/imsmanifest.xml.in" "${staged}/imsmanifest.xml" @ONLY)
        add_custom_command(OUTPUT "${package}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${WEB_SCORM_FOLDER}"
            COMMAND "${CMAKE_COMMAND}" -E copy "$<TARGET_FILE:${target}>" "${staged}/${PROGRAM_PAGE}"
            COMMAND "${CMAKE_COMMAND}" -E copy "${PROJECT_SOURCE_DIR}/packaging/${target}/icon.svg"
                    "${staged}/${PROGRAM_ICON}"
            COMMAND "${CMAKE_COMMAND}" -E chdir "${staged}" "${CMAKE_COMMAND}" -E tar cf "${package}" --format=zip
                    --mtime=${DEMOS_RELEASE_DATE} imsmanifest.xml ${PROGRAM_PAGE} ${PROGRAM_ICON}
            DEPENDS ${target} "${staged}/imsmanifest.xml" "${PROJECT_SOURCE_DIR}/packaging/${target}/icon.svg"
            COMMENT "Packing ${target}-scorm.zip for learning platforms"
            VERBATIM)
        list(APPEND packages "${package}")
    endforeach()
    add_custom_target(web_scorm_packages ALL DEPENDS ${packages})
endfunction()
