#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Records anew the pictures the tests hold every edition to (tests/recorded/), after a change
# that is meant to alter them: builds the release preset's recorded-picture tests, runs them
# (each leaves what it saw in build/release/tests/recorded-seen/, and fails where that differs
# from the recording), copies what they saw over the recordings and says which files it wrote.
# Look at the changes (git diff tests/recorded) before committing them.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
seen=$build/tests/recorded-seen
cmake --preset release >/dev/null
cmake --build --preset release --target test_interferencepictures test_oscillatorpictures test_panelsrecorded
rm -rf "$seen"
# They fail where the pictures changed; what they saw is all this needs of them.
ctest --test-dir "$build" -L '^recorded_pictures$' --output-on-failure >"$build/record-pictures.log" 2>&1 || true

shopt -s nullglob
written=0
for recording in tests/recorded/*.txt; do
    [ -f "$seen/$(basename "$recording")" ] || { echo "record-pictures.sh: no run wrote $recording" >&2; exit 1; }
done
for file in "$seen"/*.txt; do
    recording=tests/recorded/$(basename "$file")
    if cmp -s "$file" "$recording"; then
        echo "unchanged: $recording"
        continue
    fi
    cp "$file" "$recording"
    # A new recording takes the licence of those before it.
    [ -f "$recording.license" ] || cp tests/recorded/panels-ratio-1.txt.license "$recording.license"
    echo "wrote: $recording"
    written=$((written + 1))
done
echo "record-pictures.sh: $written recording(s) written"
