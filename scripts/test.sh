#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds and tests every workflow preset of every front end (platform/*/Presets.json): the
# desktop's release and asan (AddressSanitizer + UndefinedBehaviorSanitizer) builds, window
# tests on the offscreen platform and end-to-end tests on Xvfb, the headless front end's tests
# in both; the pages (web, with Emscripten) in headless Chromium, Firefox ESR and WebKitGTK; the
# Windows edition (windows, with mingw-w64) under Wine on Xvfb. Then the static analysis of our
# code (clang-tidy, cppcheck) over the release build.
set -euo pipefail
cd "$(dirname "$0")/.."

# A green run always compared the pictures: recording is scripts/record-pictures.sh's job.
if [ -n "${RECORD_PICTURES+set}" ]; then
    echo "test.sh: RECORD_PICTURES is set; the tests only compare pictures. Unset it, and record anew with scripts/record-pictures.sh" >&2
    exit 2
fi

scripts/install-deps.sh web browsers windows wine
# Every front end's workflows (platform/*/Presets.json), in the order CMakePresets.json takes
# them: each configured, built and tested.
mapfile -t workflows < <(scripts/workflows.sh)
[ ${#workflows[@]} -gt 0 ] || { echo "test.sh: no workflow presets found" >&2; exit 1; }
for workflow in "${workflows[@]}"; do
    echo "== $workflow"
    cmake --workflow --preset "$workflow"
done
echo "== static analysis"
scripts/static-analysis.sh
