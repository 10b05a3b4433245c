#!/usr/bin/env bash
# Starts PROGRAM on the current virtual display, waits 3 seconds and saves a PNG picture of the
# screen area GEOMETRY (WxH+X+Y) to OUTPUT. With no window manager a window stands unframed at
# its design place, so the area is the window. Used under xvfb-run by scripts/run.sh.
set -euo pipefail
program=$1 geometry=$2 output=$3

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
sleep 3
/usr/bin/import -window root -crop "$geometry" +repage "$output"
