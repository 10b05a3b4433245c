#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the browser edition (the web preset, with Emscripten) and prints the paths of what it
# made: its pages, Rividuzivozer.html and Vavedivurar.html, each one file that holds all of its
# demo, and index.html, which links the two; the site, one folder for a web server that works
# offline once opened and installs as a web app; and each demo's SCORM 1.2 package for a
# learning platform.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh web >&2
cmake --preset web >/dev/null
cmake --build --preset web >&2
for page in Rividuzivozer.html Vavedivurar.html index.html; do
    echo "$PWD/build/web/pages/$page"
done
echo "$PWD/build/web/site/"
for program in Rividuzivozer Vavedivurar; do
    echo "$PWD/build/web/scorm/$program-scorm.zip"
done
