#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the demos into a fresh temporary folder, from the Debian package (unpacked as
# dpkg-deb -x does) or with cmake --install, and checks each installed program there:
#  - it is relocatable: no library search path of its own, and no file installed names the
#    source or build tree;
#  - it knows its version;
#  - on the offscreen platform it shows its window and animates it, two copies at once, and
#    closing one leaves the other running (the desktop entry may be launched twice);
#  - on the X display this runs on (scripts/on-virtual-display.sh) its window carries its icon
#    at every size it is compiled in at (16 to 64 pixels).
#   installed-programs.sh (--deb PACKAGE.deb | --install BUILD-FOLDER) VERSION SOURCE-TREE BUILD-TREE PROGRAM...
set -euo pipefail
mode=$1 source=$2 version=$3 source_tree=$4 build_tree=$5
shift 5

root=$(mktemp -d)
started=()
cleanup() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "$program: $*" >&2; exit 1; }

case $mode in
    --deb) dpkg-deb -x "$source" "$root/unpacked"; prefix=$root/unpacked/usr ;;
    --install) cmake --install "$source" --prefix "$root/prefix" >/dev/null; prefix=$root/prefix ;;
    *) echo "unknown mode $mode" >&2; exit 2 ;;
esac

# The number of times the program's log says its window was flushed to the screen: the whole
# window when it is first shown, then what each timer tick drew.
flushes() { grep -c 'Flushing top level' "$1" || true; }

# Starts the program on the offscreen platform with its painting logged; sets $pid.
start_offscreen() {
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.widgets.painting=true' "$binary" >"$1" 2>&1 &
    pid=$!
    started+=("$pid")
}

# Waits until the log shows the whole window flushed and at least $2 flushes after it.
await_flushes() {
    for _ in $(seq 200); do
        if grep -q 'Flushing top level QRegion(0,0 ' "$1" && [ "$(flushes "$1")" -gt "$2" ]; then
            return 0
        fi
        sleep 0.05
    done
    fail "no window shown and animated (log $1: $(flushes "$1") flushes)"
}

check_relocatable() {
    if readelf --dynamic "$binary" | grep -qE 'RPATH|RUNPATH'; then
        fail "has a library search path: $(readelf --dynamic "$binary" | grep -E 'RPATH|RUNPATH')"
    fi
    for tree in "$source_tree" "$build_tree"; do
        if grep -rlF "$tree" "$prefix"; then
            fail "the installed files above name $tree"
        fi
    done
}

check_two_windows() {
    start_offscreen "$root/first.log"
    local first=$pid
    start_offscreen "$root/second.log"
    local second=$pid
    await_flushes "$root/first.log" 5
    await_flushes "$root/second.log" 5
    kill "$first"
    wait "$first" 2>/dev/null || true
    local before
    before=$(flushes "$root/second.log")
    await_flushes "$root/second.log" $((before + 5))
    kill -0 "$second" || fail "the second window ended with the first"
    kill "$second"
}

check_window_icon() {
    QT_QPA_PLATFORM=xcb "$binary" 2>"$root/icon.log" &
    pid=$!
    started+=("$pid")
    # A window shows in a tenth of a second; a machine busy with other tests may take seconds.
    local window=
    for _ in $(seq 600); do
        window=$(xwininfo -root -children | awk -v class="(\"$program\"" 'index($0, class) { print $1; exit }')
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ -z "$window" ]; then
        local state="still running"
        kill -0 "$pid" 2>/dev/null || state="ended"
        fail "no window on the display ($state); its error output: $(cat "$root/icon.log")"
    fi
    local sizes
    sizes=$(xprop -len 10000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
    for size in 16 32 48 64; do
        [[ $sizes == *"Icon ($size x $size)"* ]] || fail "window icon without $size x $size: $sizes"
    done
    kill "$pid"
}

for program in "$@"; do
    binary=$prefix/bin/$program
    [ -x "$binary" ] || fail "not installed in $prefix/bin"
    check_relocatable
    [ "$("$binary" --version)" = "$program $version" ] || fail "--version says '$("$binary" --version)'"
    check_two_windows
    check_window_icon
    echo "$program: relocatable, version $version, two windows at once, window icon at 16 to 64 pixels"
done
