#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the release preset and measures both demos as they run, each figure beside its
# reference, in one table (bench/measure.py says how each is measured). Runs the programs under
# valgrind, so it takes minutes; it is not part of the test command. Installs what it measures
# with (valgrind, matplotlib) through scripts/install-deps.sh bench.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh bench
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
# Debian's own Python, which has Debian's matplotlib.
exec /usr/bin/python3 bench/measure.py
