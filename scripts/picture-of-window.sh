#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts PROGRAM on the current virtual display, lets it run for 3 seconds and saves a PNG
# picture of its window to OUTPUT. The window is the top-level one whose class is the
# program's name. Used on a virtual display by scripts/run.sh.
set -euo pipefail
program=$1 output=$2
name=$(basename "$program")

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
sleep 3
window=$(xwininfo -root -children | awk -v class="(\"$name\"" 'index($0, class) { print $1; exit }')
if [ -z "$window" ]; then
    echo "No window of $name on the display" >&2
    exit 1
fi
import -window "$window" "$output"
