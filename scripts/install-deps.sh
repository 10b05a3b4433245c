#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building, running and testing the demos need: only those
# that are missing, and quietly when none are. Works as root or through sudo.
#   scripts/install-deps.sh [web] [browsers] [windows] [wine] [bench]
#     (none)    building, running and testing the desktop programs
#     web       building the pages: Emscripten, and Node.js with npm where there is none
#     browsers  testing the pages: Chromium, Firefox ESR and WebKitGTK (its WebDriver and MiniBrowser)
#     windows   building the Windows edition: mingw-w64 (posix threads), makensis, googletest's sources
#     wine      running and testing the Windows edition: Wine, 64-bit only
#     bench     what scripts/bench.sh measures with
set -euo pipefail

packages=(
    cmake ninja-build g++               # build
    qt6-base-dev qt6-translations-l10n  # Qt Widgets, Qt Test, Hungarian texts of Qt's widgets
    fonts-liberation fonts-dejavu-core  # stand-ins for Arial and MS Sans Serif
    xvfb x11-utils imagemagick          # a virtual display, finding windows on it, pictures of them
    libxcb1-dev libxcb-xtest0-dev       # the end-to-end tests send input and close windows (XTest)
    libbenchmark-dev                    # the benchmarks in bench/
    libpng-dev libgtest-dev             # the headless front end's saved pictures; its tests
    librsvg2-bin                        # renders the icons from SVG
    desktop-file-utils appstream reuse  # checks of the desktop entries, metadata and licensing
    dpkg-dev file lintian               # building the Debian package and checking it
    clang-tidy cppcheck binutils        # static analysis, reading the programs' ELF headers
    emscripten                          # compiles the forms with no toolkit in reach
)
for group in "$@"; do
    case $group in
        web)
            # A Node.js of another origin brings its own npm; Debian's would not fit it.
            command -v node >/dev/null || packages+=(nodejs)
            command -v npm >/dev/null || packages+=(npm)
            ;;
        browsers) packages+=(chromium firefox-esr webkit2gtk-driver) ;;
        windows) packages+=(g++-mingw-w64-x86-64-posix nsis googletest) ;;
        wine) packages+=(wine wine64) ;;
        bench) packages+=(valgrind python3-matplotlib) ;;
        *) echo "install-deps.sh: no group named '$group'" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
echo "Installing missing packages: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
