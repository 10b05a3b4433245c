#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the demos (release preset, the two programs only) and starts the one named, or every
# demo when none is.
# With no display it runs each on a virtual display instead and saves a picture of its window.
#   scripts/run.sh [Rividuzivozer|Vavedivurar]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target Rividuzivozer Vavedivurar

demos=()
for demo in Rividuzivozer Vavedivurar; do
    [ -x "build/release/$demo/$demo" ] && demos+=("$demo")
done
if [ $# -gt 0 ]; then
    if [ ! -x "build/release/$1/$1" ]; then
        echo "No demo named '$1'; there are: ${demos[*]}" >&2
        exit 2
    fi
    demos=("$1")
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    for demo in "${demos[@]}"; do
        "build/release/$demo/$demo" &
    done
    wait
else
    echo "No display: running the demos on a virtual one and taking pictures of their windows."
    for demo in "${demos[@]}"; do
        picture="$PWD/build/release/$demo.png"
        scripts/on-virtual-display.sh scripts/picture-of-window.sh "build/release/$demo/$demo" "$picture"
        echo "$picture"
    done
fi
