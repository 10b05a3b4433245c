#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The workflow presets of every front end (platform/*/Presets.json), one name a line, in the
# order CMakePresets.json takes them: the builds the test command makes and tests. Each has a
# configure, a build and a test preset of its own name, which the test command runs one by one.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --workflow --list-presets | sed -n 's/^  "\([^"]*\)".*/\1/p'
