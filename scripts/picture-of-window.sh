#!/usr/bin/env bash
# Starts PROGRAM on the current (virtual) display, waits 3 seconds and saves a PNG picture of
# its window, found by its title, to OUTPUT. Used under xvfb-run by scripts/run.sh.
set -euo pipefail
program=$1 title=$2 output=$3

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
sleep 3
/usr/bin/import -window "$title" "$output"
