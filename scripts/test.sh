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

# Two kinds of tests: those that keep real time (the desktop's timers, Wine's), run one workflow
# after another at the normal priority, and those that drive a clock of their own (the page's,
# its build says so: DEMOS_TESTS_ON_OWN_CLOCK), which only take longer when slowed and so run
# beside them at a lower priority. The static analysis reads every build and runs beside both at
# the lowest. What runs beside takes the processor time the others leave while they wait on
# displays, browsers and Wine, and gives it back whenever they want it.
in_turn=()
beside=()
for workflow in "${workflows[@]}"; do
    if [ "$(sed -n 's/^DEMOS_TESTS_ON_OWN_CLOCK:INTERNAL=//p' "build/$workflow/CMakeCache.txt")" = ON ]; then
        beside+=("$workflow")
    else
        in_turn+=("$workflow")
    fi
done
logs=$(mktemp -d)
declare -A running=()
# shellcheck disable=SC2317 # called by the trap
stop_running() {
    local group
    for group in "${running[@]}"; do kill -- "-$group" 2>/dev/null || true; done
    rm -rf "$logs"
}
trap stop_running EXIT
# `name` run at `priority` beside what follows, in a process group of its own, its output kept.
start_beside() {
    local name=$1 priority=$2
    shift 2
    setsid --wait nice -n "$priority" "$@" >"$logs/$name" 2>&1 &
    running[$name]=$!
}
start_beside "static analysis" 19 scripts/static-analysis.sh
if [ ${#beside[@]} -gt 0 ]; then
    # shellcheck disable=SC2016 # expanded by the inner shell
    start_beside "tests beside" 10 bash -c 'for workflow; do echo "== $workflow: tests"; ctest --preset "$workflow" || exit; done' \
        _ "${beside[@]}"
fi

for workflow in "${in_turn[@]}"; do
    echo "== $workflow: tests"
    ctest --preset "$workflow"
done

status=0
for name in "tests beside" "static analysis"; do
    [ -n "${running[$name]+set}" ] || continue
    echo "== $name"
    wait "${running[$name]}" || status=1
    unset "running[$name]"
    cat "$logs/$name"
done
exit "$status"
