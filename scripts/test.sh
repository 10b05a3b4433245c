#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the release and the asan (AddressSanitizer + UndefinedBehaviorSanitizer) presets and
# runs every test in both: window tests on the offscreen platform, end-to-end tests on Xvfb.
# Builds the web preset (the pages, with Emscripten) and runs its tests in headless Chromium
# and Firefox ESR. Builds the windows preset (the Windows edition, with mingw-w64) and runs its
# tests under Wine on Xvfb. Then the static analysis of our code (clang-tidy, cppcheck) over the
# release build.
set -euo pipefail
cd "$(dirname "$0")/.."

# A green run always compared the pictures: recording is scripts/record-pictures.sh's job.
if [ -n "${RECORD_PICTURES+set}" ]; then
    echo "test.sh: RECORD_PICTURES is set; the tests only compare pictures. Unset it, and record anew with scripts/record-pictures.sh" >&2
    exit 2
fi

scripts/install-deps.sh web browsers windows wine
for preset in release asan web windows; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
echo "== static analysis"
scripts/static-analysis.sh
