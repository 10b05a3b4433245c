#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The forms, the panel plotter and the models compile with no toolkit in reach: they, every
# header of ours they include (followed through), and every source file beside such a header
# are compiled with Emscripten's em++, which has no Qt and no other toolkit, only the C++
# standard library. Any toolkit header named on the way fails it.
#   tests/toolkit-free-sources.sh [EM++]
set -euo pipefail
cd "$(dirname "$0")/.."
compiler=${1:-em++}
# Debian's emscripten finds its JavaScript tools through Node's path.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

roots=(Rividuzivozer/Main.cpp Vavedivurar/Main.cpp Rividuzivozer/PanelPlotter.cpp
       Rividuzivozer/WaveModel.cpp Vavedivurar/Oscillator.cpp)

# Our headers, followed from the roots through the includes written from the project's root.
declare -A seen=()
pending=("${roots[@]}")
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    [ -n "${seen[$file]:-}" ] && continue
    seen[$file]=1
    while read -r included; do
        [ -f "$included" ] && pending+=("$included")
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done

sources=()
for file in "${!seen[@]}"; do
    case $file in
        *.cpp) sources+=("$file") ;;
        *.h) [ -f "${file%.h}.cpp" ] && sources+=("${file%.h}.cpp") ;;
    esac
done
mapfile -t sources < <(printf '%s\n' "${sources[@]}" | sort -u)

echo "Compiling with no toolkit (${#sources[@]} files): ${sources[*]}"
"$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I. "${sources[@]}"
