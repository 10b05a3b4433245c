# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A program as the browser edition hands it out: one HTML file, <target>.html, in the folder
# "pages" of the build, holding the program's WebAssembly and script, its icon and a
# Content-Security-Policy that lets it fetch nothing (platform/web/seal-page.mjs); and the
# folder's index.html, which links the pages with their icons and Hungarian names.
find_program(NODE node REQUIRED)

set(WEB_PAGES_FOLDER "${CMAKE_BINARY_DIR}/pages")
set(WEB_PAGE_SOURCES "${PROJECT_SOURCE_DIR}/platform/web")

# The executable `target` made as one sealed HTML file in `folder`, from the page `shell` (made
# from Page.html.in), with `icon`: its WebAssembly inside it, and a Content-Security-Policy that
# lets it fetch nothing.
function(make_sealed_page target folder shell icon)
    set_target_properties(${target} PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${folder}")
    target_link_options(${target} PRIVATE "SHELL:--shell-file ${shell}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${shell}" "${WEB_PAGE_SOURCES}/seal-page.mjs"
                                                             "${WEB_PAGE_SOURCES}/compile-early.js")
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND "${NODE}" "${WEB_PAGE_SOURCES}/seal-page.mjs" page "$<TARGET_FILE:${target}>" "${icon}"
        COMMENT "Sealing ${target}.html: its icon and its Content-Security-Policy"
        VERBATIM)
endfunction()

function(add_web_page target)
    cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "ID;NAME;NAME_EN;SUMMARY;SUMMARY_EN" "KEYWORDS;KEYWORDS_EN")
    set(PROGRAM_EXECUTABLE ${target})
    set(PROGRAM_ICON_FOLDER "")
    write_program_identity(${target})

    set(icon "${PROJECT_SOURCE_DIR}/packaging/${target}/icon.svg")
    set(shell "${CMAKE_CURRENT_BINARY_DIR}/${target}.shell.html")
    configure_file("${WEB_PAGE_SOURCES}/Page.html.in" "${shell}" @ONLY)
    make_sealed_page(${target} "${WEB_PAGES_FOLDER}" "${shell}" "${icon}")

    set_property(GLOBAL APPEND PROPERTY WEB_PAGES "$<TARGET_FILE:${target}>" "${PROGRAM_NAME}" "${icon}")
    set_property(GLOBAL APPEND PROPERTY WEB_PAGE_TARGETS ${target})
    # What the site and the learning platform's package tell of the program (Site.cmake, Scorm.cmake).
    foreach(fact ID NAME SUMMARY)
        set_property(GLOBAL PROPERTY WEB_PAGE_${fact}_${target} "${PROGRAM_${fact}}")
    endforeach()
endfunction()

# The index of the pages; called once every page is added.
function(add_web_index)
    get_property(pages GLOBAL PROPERTY WEB_PAGES)
    get_property(targets GLOBAL PROPERTY WEB_PAGE_TARGETS)
    set(index "${WEB_PAGES_FOLDER}/index.html")
    add_custom_command(OUTPUT "${index}"
        COMMAND "${NODE}" "${WEB_PAGE_SOURCES}/seal-page.mjs" index "${index}" "${WEB_PAGE_SOURCES}/Index.html.in" ${pages}
        DEPENDS ${targets} "${WEB_PAGE_SOURCES}/Index.html.in" "${WEB_PAGE_SOURCES}/seal-page.mjs"
        COMMENT "Writing the index of the pages"
        VERBATIM)
    add_custom_target(web_index ALL DEPENDS "${index}")
endfunction()
