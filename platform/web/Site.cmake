# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser edition as a site: the folder "site" of the build, which any static web server
# serves from any path, works offline once opened and installs as a web app (the index, the
# pages with their WebAssembly as files of their own, the manifest and its icons, the licence
# and the service worker; platform/web/site/make-site.mjs). Made from the finished pages, so
# it is the same program as theirs.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(WEB_SITE_FOLDER "${CMAKE_BINARY_DIR}/site")

# Called once every page is added. The worker is written last: it stands for the whole folder.
function(add_web_site)
    get_property(targets GLOBAL PROPERTY WEB_PAGE_TARGETS)
    set(maker "${WEB_PAGE_SOURCES}/site/make-site.mjs")
    set(licence "${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt")
    set(demos)
    set(inputs)
    foreach(target IN LISTS targets)
        get_property(name GLOBAL PROPERTY WEB_PAGE_NAME_${target})
        get_property(summary GLOBAL PROPERTY WEB_PAGE_SUMMARY_${target})
        set(icon "${PROJECT_SOURCE_DIR}/packaging/${target}/icon.svg")
        set(picture "${PROJECT_SOURCE_DIR}/docs/${target}.png")
        list(APPEND demos "$<TARGET_FILE:${target}>" "${name}" "${summary}" "${icon}" "${picture}")
        list(APPEND inputs "${icon}" "${picture}")
    endforeach()
    add_custom_command(OUTPUT "${WEB_SITE_FOLDER}/service-worker.js"
        COMMAND "${NODE}" "${maker}" site "${WEB_SITE_FOLDER}" "${RSVG_CONVERT}" "${licence}" ${demos}
        DEPENDS ${targets} ${inputs} "${maker}" "${licence}" "${WEB_PAGE_SOURCES}/seal-page.mjs"
                "${WEB_PAGE_SOURCES}/compile-early.js"
                "${WEB_PAGE_SOURCES}/site/Index.html.in" "${WEB_PAGE_SOURCES}/site/service-worker.js"
        COMMENT "Making the site of the pages"
        VERBATIM)
    add_custom_target(web_site ALL DEPENDS "${WEB_SITE_FOLDER}/service-worker.js")
endfunction()
