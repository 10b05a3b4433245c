#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of both demos (release preset, the two programs only) and prints
# its path, alone on standard output, so that it can be installed in one line:
#   sudo apt install "$(scripts/build-package.sh)"
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh >&2
cmake --preset release >/dev/null
cmake --build --preset release --target Rividuzivozer Vavedivurar >&2
folder=build/release/package
rm -f "$folder"/*.deb
cpack --config build/release/CPackConfig.cmake -B "$folder" >/dev/null
packages=("$PWD/$folder"/*.deb)
echo "${packages[0]}"
