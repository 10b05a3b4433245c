# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The release this build is, as the latest entry of the Debian changelog records it. Its
# package and version must be the ones CMake builds (project()), so a release is never tagged
# in one place and forgotten in the other; its date goes into the AppStream releases and the
# manual pages as DEMOS_RELEASE_DATE (YYYY-MM-DD).
set(DEMOS_PACKAGE_NAME physicsdemos)
set(DEMOS_CHANGELOG "${CMAKE_CURRENT_LIST_DIR}/changelog")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${DEMOS_CHANGELOG}")

file(STRINGS "${DEMOS_CHANGELOG}" changelog_heading LIMIT_COUNT 1)
if(NOT changelog_heading STREQUAL "" AND changelog_heading MATCHES "^([a-z0-9.+-]+) \\(([^)]+)\\)")
    set(changelog_package "${CMAKE_MATCH_1}")
    set(changelog_version "${CMAKE_MATCH_2}")
endif()
if(NOT changelog_package STREQUAL DEMOS_PACKAGE_NAME OR NOT changelog_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "The latest entry of ${DEMOS_CHANGELOG} is '${changelog_heading}'; "
                        "it must be ${DEMOS_PACKAGE_NAME} (${PROJECT_VERSION}), the version project() gives")
endif()

# The entry's trailer line: " -- Name <address>  Tue, 15 Dec 2026 08:00:00 +0000".
file(STRINGS "${DEMOS_CHANGELOG}" changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT changelog_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "No date in the latest entry of ${DEMOS_CHANGELOG}: '${changelog_trailer}'")
endif()
set(changelog_day "${CMAKE_MATCH_1}")
set(changelog_year "${CMAKE_MATCH_3}")
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND month_names "${CMAKE_MATCH_2}" changelog_month)
if(changelog_month LESS 0)
    message(FATAL_ERROR "No month named '${CMAKE_MATCH_2}' in the date of ${DEMOS_CHANGELOG}")
endif()
math(EXPR changelog_month "${changelog_month} + 1")
if(changelog_month LESS 10)
    string(PREPEND changelog_month 0)
endif()
if(changelog_day LESS 10)
    string(PREPEND changelog_day 0)
endif()
set(DEMOS_RELEASE_DATE "${changelog_year}-${changelog_month}-${changelog_day}")
