#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Static analysis of our own code, quiet when clean and non-zero on any finding:
#   - clang-tidy, with the checks in .clang-tidy, over the source files of the programs (the
#     folders platform/, Rividuzivozer/, Vavedivurar/) as the release build compiles
#     them (its compile database), their headers included, Qt's and the moc output not; with
#     --all also over the tests and benchmarks, which takes three times as long;
#   - cppcheck over all our source folders (not the npm packages the browser tests install),
#     with Qt's and googletest's macros known to it (their library files).
# Run it after building the release preset (scripts/test.sh does), or alone:
#   cmake --preset release && cmake --build --preset release && scripts/static-analysis.sh [--all]
# Silence a finding only in place, with its reason: `// NOLINT(check): reason` for clang-tidy,
# `// cppcheck-suppress id ; reason` on the line before for cppcheck.
#
# clang-tidy spends seconds on Qt's headers for every file, so a file found clean is not looked
# at again until it, any header of ours, its compile command, the checks or the tools change
# (build/release/static-analysis/ keeps what was found clean).
set -euo pipefail
cd "$(dirname "$0")/.."

database=build/release/compile_commands.json
if [ ! -f "$database" ]; then
    echo "static-analysis: no $database; configure and build the release preset first" >&2
    exit 1
fi
programs=(platform Rividuzivozer Vavedivurar)
folders=("${programs[@]}" tests bench)
tidied=("${programs[@]}")
[ "${1:-}" = --all ] && tidied=("${folders[@]}")

# Our translation units: the database's files in those folders (build/ holds the moc output).
pattern="^$PWD/($(IFS='|'; echo "${tidied[*]}"))/"
mapfile -t sources < <(grep -o '"file": "[^"]*"' "$database" | cut -d'"' -f4 | grep -E "$pattern" | sort -u)

clean=build/release/static-analysis
mkdir -p "$clean/database"
# The tests' commands include GCC's precompiled Qt Test header, which clang cannot read: clang-tidy
# gets them without it, to read the header itself.
sed -E 's# -Winvalid-pch -include [^ ]*/cmake_pch\.hxx##' "$database" >"$clean/database/compile_commands.json"
database=$clean/database/compile_commands.json
# What every file's result depends on besides the file itself and its compile command.
shared=$( (clang-tidy --version; dpkg-query -W qt6-base-dev 2>/dev/null || true; cat .clang-tidy
           find "${tidied[@]}" -name '*.h' -print0 | sort -z | xargs -0 cat) | sha256sum | cut -c1-64)
export database clean shared

tidy() {
    local source=$1 key
    key=$( (echo "$shared"; grep -F -B1 "\"file\": \"$source\"" "$database"; cat "$source") |
        sha256sum | cut -c1-64)
    [ -f "$clean/$key" ] && return 0
    clang-tidy -p "$(dirname "$database")" --quiet "$source" 2>&1 | grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$'
    [ "${PIPESTATUS[0]}" -eq 0 ] || return 1
    touch "$clean/$key"
}
export -f tidy

status=0
echo "clang-tidy: ${#sources[@]} files"
printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c 'tidy "$1"' _ || status=1

# Every benchmark takes Google Benchmark's state by non-const reference, as the loop over it
# calls its non-const begin(); cppcheck does not see that (constParameterCallback).
echo "cppcheck: ${folders[*]}"
cppcheck --quiet --error-exitcode=1 --inline-suppr --std=c++20 --language=c++ --library=qt --library=googletest \
    --enable=warning,style,performance,portability --suppress=missingIncludeSystem \
    --suppress='constParameterCallback:bench/*' \
    -i tests/web/node_modules \
    --template='{file}:{line}: {severity}: {message} [{id}]' -I . "${folders[@]}" || status=1

exit "$status"
