#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Windows edition (the windows preset, cross-compiled with mingw-w64) and prints the
# paths of what it hands out: Rividuzivozer.exe and Vavedivurar.exe, each one file that runs
# with nothing beside it; the portable zip of both with the licence and a Hungarian read-me; and
# the installer, for the user alone, with no administrator.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh windows >&2
cmake --preset windows >/dev/null
cmake --build --preset windows >&2
build=$PWD/build/windows
echo "$build/Rividuzivozer/Rividuzivozer.exe"
echo "$build/Vavedivurar/Vavedivurar.exe"
ls "$build"/deliver/*.zip "$build"/deliver/*-telepito.exe
