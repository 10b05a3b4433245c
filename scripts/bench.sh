#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures both demos as they run on every front end, each figure beside its reference: builds
# every workflow preset (scripts/workflows.sh) and runs the driver each build names
# (DEMOS_BENCH_DRIVER: the front end's FrontEnd.cmake says which; a build with no benchmarks,
# like the sanitizers', names none) with the build's folder: bench/measure.py for the desktop,
# bench/web/measure.py for the pages in headless Chromium, bench/win32/measure.py for the Windows
# edition under Wine. Each says how it measures, and prints a table with each row's goal. The
# drivers run the programs under valgrind, so it takes minutes; it is not part of the test
# command. Installs what they measure with (valgrind, matplotlib, Emscripten, Node.js, Chromium,
# mingw-w64, Wine) through scripts/install-deps.sh, and the pages' driver (puppeteer-core, in
# tests/web) with npm ci when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh bench web browsers windows wine
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
    (cd tests/web && npm ci --no-audit --no-fund >/dev/null)
fi
# Every build first: a driver may read another front end's build (the desktop's count of the
# pixels a demo changes serves the pages and Windows).
mapfile -t workflows < <(scripts/workflows.sh)
drivers=()
for workflow in "${workflows[@]}"; do
    cmake --preset "$workflow" >/dev/null
    driver=$(sed -n 's/^DEMOS_BENCH_DRIVER:INTERNAL=//p' "build/$workflow/CMakeCache.txt")
    [ -n "$driver" ] || continue
    cmake --build --preset "$workflow" >/dev/null
    drivers+=("$driver" "build/$workflow")
done
[ ${#drivers[@]} -gt 0 ] || { echo "bench.sh: no build names a benchmark driver" >&2; exit 1; }
for ((i = 0; i < ${#drivers[@]}; i += 2)); do
    echo "== ${drivers[i+1]}: ${drivers[i]#"$PWD"/}"
    # Debian's own Python, which has Debian's matplotlib.
    /usr/bin/python3 "${drivers[i]}" "${drivers[i+1]}"
    echo
done
