#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Wine the windows preset's tests run in, in a folder of the build's own:
#   wine-session.sh start FOLDER   two virtual displays (Xvfb, 1600 x 1200, no window manager),
#                                  kept running, their numbers in FOLDER/display-shared and
#                                  FOLDER/display-apart; Wine prefixes at 96, 144 and 192 DPI
#                                  (FOLDER/prefix-<DPI>) on the shared one, and one at 96 DPI
#                                  (FOLDER/prefix-apart) on the other, each made once
#   wine-session.sh stop FOLDER    Wine's servers and the displays ended
# The shared display's tests take it one at a time (their windows take its keyboard and mouse);
# the long one runs apart, beside them. A prefix is made once with wineboot and copied for the
# others, so a build folder pays for it once (some 700 MB; the copies are hard links); starting
# again reuses displays that still run.
set -euo pipefail
action=$1
mkdir -p "$2"
# Wine takes only an absolute prefix.
folder=$(cd "$2" && pwd)
export WINEDEBUG=-all

display_running() {
    local name=$1
    [ -s "$folder/$name.pid" ] && kill -0 "$(cat "$folder/$name.pid")" 2>/dev/null
}

start_display() {
    local name=$1 ready
    display_running "$name" && return 0
    ready=$(mktemp)
    setsid Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$ready" </dev/null >/dev/null 2>&1 &
    echo $! >"$folder/$name.pid"
    for _ in $(seq 200); do
        [ -s "$ready" ] && break
        sleep 0.05
    done
    [ -s "$ready" ] || { echo "Xvfb did not start" >&2; rm -f "$ready"; exit 1; }
    head -n 1 "$ready" >"$folder/$name"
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
        # No .NET or HTML engine: nothing here needs them, and Wine would offer to download them.
        WINEPREFIX="$first" WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
        WINEPREFIX="$first" configure_prefix 96
        touch "$first/.made"
    fi
    for dpi in 144 192 apart; do
        local prefix="$folder/prefix-$dpi"
        [ -f "$prefix/.made" ] && continue
        rm -rf "$prefix"
        # Hard links: Wine writes no file of a prefix in place but the registry's, copied apart.
        cp -al "$first" "$prefix"
        for registry in "$first"/*.reg; do
            cp --remove-destination "$registry" "$prefix/"
        done
        WINEPREFIX="$prefix" configure_prefix "${dpi/apart/96}"
        touch "$prefix/.made"
    done
}

case $action in
    start)
        start_display display-shared
        start_display display-apart
        DISPLAY=":$(cat "$folder/display-shared")" make_prefixes
        ;;
    stop)
        for prefix in "$folder"/prefix-*; do
            [ -d "$prefix" ] && WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
        done
        for display in display-shared display-apart; do
            if display_running "$display"; then
                kill "$(cat "$folder/$display.pid")"
            fi
            rm -f "$folder/$display.pid" "$folder/$display"
        done
        ;;
    *)
        echo "wine-session.sh: start or stop, not '$action'" >&2
        exit 2
        ;;
esac
