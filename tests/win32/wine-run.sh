#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows program under Wine on the display and in a prefix of a Wine session
# (tests/win32/wine-session.sh): the windows preset's CMAKE_CROSSCOMPILING_EMULATOR.
#   wine-run.sh PROGRAM.exe [ARGUMENT...]
# DEMOS_WINE_SESSION names the session's folder (the build's wine/ by default); DEMOS_WINE_PREFIX
# chooses its prefix: 96 (the default), 144 or 192 for that DPI on the shared display, or apart,
# at 96 DPI on a display of its own.
set -euo pipefail
session=${DEMOS_WINE_SESSION:-$(cd "$(dirname "$0")/../.." && pwd)/build/windows/wine}
prefix=${DEMOS_WINE_PREFIX:-96}
display=display-shared
[ "$prefix" = apart ] && display=display-apart
export WINEPREFIX="$session/prefix-$prefix"
export WINEDEBUG=${WINEDEBUG:--all}
export DISPLAY=":$(cat "$session/$display")"
exec wine "$@"
