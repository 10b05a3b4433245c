# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser front end's build (DEMOS_FRONT_END web, the web preset, with Emscripten): one HTML
# page a program and their index (WebPage.cmake), the site made of them (Site.cmake) and a
# learning platform's package of each (Scorm.cmake), tested in tests/web in headless Chromium
# and Firefox ESR and in WebKitGTK. The pages are measured by bench/ from the release preset's
# build.

# Wasm's own exceptions: a handler's exception reaches the application-wide handler. Bulk
# memory: block copies and fills are the browser's own, fast before it optimises our code.
# Optimised as one program (link-time), the pages are smaller and start sooner.
add_compile_options(-fwasm-exceptions -mbulk-memory -flto)
add_link_options(-fwasm-exceptions -mbulk-memory -flto)
include("${CMAKE_CURRENT_LIST_DIR}/WebPage.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/Site.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/Scorm.cmake")

set(DEMOS_FRONT_END_TESTS tests/web)
set(DEMOS_FRONT_END_BENCHMARKS "")
set(DEMOS_FRONT_END_BENCH_DRIVER bench/web/measure.py)

# The program's executable: its start-up `source`, its window's library, and the front end.
function(add_demo_executable target source window)
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${window} platform_web)
endfunction()

function(add_demo_program target)
    add_web_page(${target} ${ARGN})
endfunction()

# What is handed out of both programs together: the index of the pages, the site, the packages.
macro(add_front_end_deliverables)
    add_web_index()
    add_web_site()
    add_scorm_packages()
endmacro()
