#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Wine the windows preset's tests run in, in a folder of the build's own:
#   wine-session.sh start FOLDER   a virtual display (Xvfb, 1600 x 1200, no window manager), kept
#                                  running, its number in FOLDER/display; Wine prefixes at 96,
#                                  144 and 192 DPI (FOLDER/prefix-<DPI>), each made once
#   wine-session.sh stop FOLDER    Wine's servers and the display ended
# A prefix is made once with wineboot and copied for the other DPIs, so a build folder pays for
# it once (some 700 MB; the copies are hard links); starting again reuses a display that still runs.
set -euo pipefail
action=$1
mkdir -p "$2"
# Wine takes only an absolute prefix.
folder=$(cd "$2" && pwd)
export WINEDEBUG=-all

display_running() {
    [ -s "$folder/display.pid" ] && kill -0 "$(cat "$folder/display.pid")" 2>/dev/null
}

start_display() {
    display_running && return 0
    local ready
    ready=$(mktemp)
    setsid Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$ready" </dev/null >/dev/null 2>&1 &
    echo $! >"$folder/display.pid"
    for _ in $(seq 200); do
        [ -s "$ready" ] && break
        sleep 0.05
    done
    [ -s "$ready" ] || { echo "Xvfb did not start" >&2; rm -f "$ready"; exit 1; }
    head -n 1 "$ready" >"$folder/display"
    rm -f "$ready"
}

# Settings a test run needs: no crash dialog waiting for a click, and the DPI.
configure_prefix() {
    local dpi=$1
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    wineserver -w
}

make_prefixes() {
    local first="$folder/prefix-96"
    if [ ! -f "$first/.made" ]; then
        rm -rf "$first"
        WINEPREFIX="$first" wineboot -i >/dev/null 2>&1
        WINEPREFIX="$first" configure_prefix 96
        touch "$first/.made"
    fi
    for dpi in 144 192; do
        local prefix="$folder/prefix-$dpi"
        [ -f "$prefix/.made" ] && continue
        rm -rf "$prefix"
        # Hard links: Wine writes no file of a prefix in place but the registry's, copied apart.
        cp -al "$first" "$prefix"
        for registry in "$first"/*.reg; do
            cp --remove-destination "$registry" "$prefix/"
        done
        WINEPREFIX="$prefix" configure_prefix "$dpi"
    done
}

case $action in
    start)
        start_display
        DISPLAY=":$(cat "$folder/display")" make_prefixes
        ;;
    stop)
        for prefix in "$folder"/prefix-*; do
            [ -d "$prefix" ] && WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
        done
        if display_running; then
            kill "$(cat "$folder/display.pid")"
        fi
        rm -f "$folder/display.pid" "$folder/display"
        ;;
    *)
        echo "wine-session.sh: start or stop, not '$action'" >&2
        exit 2
        ;;
esac
