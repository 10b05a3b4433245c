#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds and tests every workflow preset of every front end (platform/*/Presets.json): the
# desktop's release and asan (AddressSanitizer + UndefinedBehaviorSanitizer) builds, window
# tests on the offscreen platform and end-to-end tests on Xvfb, the headless front end's tests
# in both; the pages (web, with Emscripten) in headless Chromium, Firefox ESR and WebKitGTK; the
# Windows edition (windows, with mingw-w64) under Wine on Xvfb. The static analysis of our code
# (clang-tidy, cppcheck) over every front end's build runs beside the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

# A green run always compared the pictures: recording is scripts/record-pictures.sh's job.
if [ -n "${RECORD_PICTURES+set}" ]; then
    echo "test.sh: RECORD_PICTURES is set; the tests only compare pictures. Unset it, and record anew with scripts/record-pictures.sh" >&2
    exit 2
fi

scripts/install-deps.sh web browsers windows wine
# Every front end's workflows (platform/*/Presets.json), in the order CMakePresets.json takes
# them, each with a configure, build and test preset of its name: all built first, then tested.
mapfile -t workflows < <(scripts/workflows.sh)
[ ${#workflows[@]} -gt 0 ] || { echo "test.sh: no workflow presets found" >&2; exit 1; }
for workflow in "${workflows[@]}"; do
    echo "== $workflow: build"
    cmake --preset "$workflow"
    cmake --build --preset "$workflow"
done

# The static analysis reads every build, so it can start now; it runs beside the tests at the
# lowest priority, on the processor time they leave while they wait on displays, browsers and
# Wine, and gives it back whenever they want it. A new session is also a new scheduling group of
# the kernel's (autogroup), which shares the processor with the others equally whatever its
# processes' nice value, so the group itself is given the lowest priority too.
analysis_log=$(mktemp)
# shellcheck disable=SC2016 # expanded by the inner shell
setsid --wait bash -c '{ echo 19 >/proc/self/autogroup; } 2>/dev/null; exec nice -n 19 scripts/static-analysis.sh' \
    >"$analysis_log" 2>&1 &
analysis=$!
trap 'kill -- -$analysis 2>/dev/null || true; rm -f "$analysis_log"' EXIT

for workflow in "${workflows[@]}"; do
    echo "== $workflow: tests"
    ctest --preset "$workflow"
done

echo "== static analysis"
analysis_status=0
wait "$analysis" || analysis_status=$?
cat "$analysis_log"
exit "$analysis_status"
