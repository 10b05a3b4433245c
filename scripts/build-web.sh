#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the browser edition (the web preset, with Emscripten) and prints the paths of its
# pages: Rividuzivozer.html and Vavedivurar.html, each one file that holds all of its demo, and
# index.html, which links the two.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh web >&2
cmake --preset web >/dev/null
cmake --build --preset web >&2
for page in Rividuzivozer.html Vavedivurar.html index.html; do
    echo "$PWD/build/web/pages/$page"
done
