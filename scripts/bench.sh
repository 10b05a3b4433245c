#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the release, web and windows presets and measures both demos as they run, on the
# desktop, as pages in headless Chromium and as Windows programs under Wine, each figure beside
# its reference, in a table for the desktop and the pages (bench/measure.py says how each is
# measured) and one for Windows (bench/win32/measure.py). Runs the programs under valgrind, so it takes minutes; it is not
# part of the test command. Installs what it measures with (valgrind, matplotlib, Emscripten,
# Node.js, Chromium, mingw-w64, Wine) through scripts/install-deps.sh, and the pages' driver
# (puppeteer-core, in tests/web) with npm ci when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh bench web browsers windows wine
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
cmake --preset windows >/dev/null
cmake --build --preset windows >/dev/null
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
    (cd tests/web && npm ci --no-audit --no-fund >/dev/null)
fi
# Debian's own Python, which has Debian's matplotlib.
/usr/bin/python3 bench/measure.py
echo
# The Windows edition in the windows preset's Wine session: its display and prefix, made once.
tests/win32/wine-session.sh start build/windows/wine
trap 'tests/win32/wine-session.sh stop build/windows/wine' EXIT
/usr/bin/python3 bench/win32/measure.py
