#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the release and web presets and measures both demos as they run, on the desktop and as
# pages in headless Chromium, each figure beside its reference, in one table (bench/measure.py
# says how each is measured). Runs the programs under valgrind, so it takes minutes; it is not
# part of the test command. Installs what it measures with (valgrind, matplotlib, Emscripten,
# Node.js, Chromium) through scripts/install-deps.sh bench web browsers, and the pages' driver
# (puppeteer-core, in tests/web) with npm ci when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh bench web browsers
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
    (cd tests/web && npm ci --no-audit --no-fund >/dev/null)
fi
# Debian's own Python, which has Debian's matplotlib.
exec /usr/bin/python3 bench/measure.py
