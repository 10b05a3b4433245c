#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs COMMAND on a virtual display of its own (Xvfb, no window manager) and ends the display
# with it. Xvfb picks a free display number itself, so any number of these can start at once
# without clashing. The screen is 1024 x 768 unless VIRTUAL_SCREEN says otherwise (1920x1080).
#   [VIRTUAL_SCREEN=WxH] scripts/on-virtual-display.sh COMMAND [ARGUMENT...]
set -euo pipefail

ready=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${VIRTUAL_SCREEN:-1024x768}x24" -nolisten tcp 3>"$ready" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -f "$ready"' EXIT

# Xvfb writes the display's number once it takes connections.
for _ in $(seq 200); do
    [ -s "$ready" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
[ -s "$ready" ] || { echo "Xvfb did not become ready" >&2; exit 1; }

DISPLAY=":$(head -n 1 "$ready")" "$@"
