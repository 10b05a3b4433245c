#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Static analysis of our own code, quiet when clean and non-zero on any finding:
#   - clang-tidy, with the checks in .clang-tidy, over every front end's build that the test
#     command makes (each workflow preset's folder, build/<preset>/): in the desktop's, the
#     source files of the programs (the folders platform/, Rividuzivozer/, Vavedivurar/) as it
#     compiles them (its compile database), their headers included, Qt's and the moc output not;
#     in each other front end's, that front end's own folder (platform/web/, platform/win32/),
#     read as its cross compiler reads it (its target and its library's headers); with --all also
#     over the tests and benchmarks, which takes three times as long;
#   - cppcheck over all our source folders (not the npm packages the browser tests install),
#     with Qt's and googletest's macros known to it (their library files).
# Run it after building every workflow preset (scripts/test.sh does), or alone:
#   for p in $(scripts/workflows.sh); do cmake --preset $p && cmake --build --preset $p; done
#   scripts/static-analysis.sh [--all]
# Silence a finding only in place, with its reason: `// NOLINT(check): reason` for clang-tidy,
# `// cppcheck-suppress id ; reason` on the line before for cppcheck.
#
# clang-tidy spends seconds on Qt's headers for every file, so a file found clean is not looked
# at again until it, any header of ours, its compile command, the checks or the tools change
# (build/<preset>/static-analysis/ keeps what was found clean).
set -euo pipefail
cd "$(dirname "$0")/.."

programs=(platform Rividuzivozer Vavedivurar)
folders=("${programs[@]}" tests bench)
all=false
[ "${1:-}" = --all ] && all=true

# What every file's result depends on besides the file itself and its compile command.
shared=$( (clang-tidy --version; dpkg-query -W qt6-base-dev 2>/dev/null || true
           find . -name .clang-tidy -not -path './build/*' -print0 | sort -z | xargs -0 cat
           find "${folders[@]}" -name '*.h' -print0 | sort -z | xargs -0 cat) | sha256sum | cut -c1-64)
export shared

tidy() {
    local source=$1 key
    key=$( (echo "$shared $extra"; grep -F -B1 "\"file\": \"$source\"" "$database"; cat "$source") |
        sha256sum | cut -c1-64)
    [ -f "$clean/$key" ] && return 0
    # shellcheck disable=SC2086 # the extra arguments are words without spaces, one an option
    clang-tidy -p "$(dirname "$database")" --quiet $extra "$source" 2>&1 |
        grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$'
    [ "${PIPESTATUS[0]}" -eq 0 ] || return 1
    touch "$clean/$key"
}
export -f tidy

# clang-tidy's arguments for a cross compiler's sources: its target, and its C++ library's
# headers in its own order (not its compiler's own headers: clang brings its own).
cross_arguments() {
    local compiler=$1 directory
    echo "--extra-arg=--target=$("$compiler" -dumpmachine) --extra-arg=-nostdinc++"
    echo | "$compiler" -xc++ -E -v - 2>&1 | sed -n '/#include <...> search starts here:/,/End of search list/p' |
        sed -n 's/^ \(\/.*\)/\1/p' | grep -v -E '/lib/gcc/[^/]+/[^/]+/include(-fixed)?$|/lib/clang/[^/]+/include$' |
        while read -r directory; do echo "--extra-arg=-isystem$directory"; done
}

status=0
mapfile -t workflows < <(scripts/workflows.sh)
declare -A tidied_front_ends=()
for workflow in "${workflows[@]}"; do
    build=build/$workflow
    if [ ! -f "$build/compile_commands.json" ] || [ ! -f "$build/CMakeCache.txt" ]; then
        echo "static-analysis: no $build/compile_commands.json; configure and build the $workflow preset first" >&2
        exit 1
    fi
    front_end=$(sed -n 's/^DEMOS_FRONT_END:[A-Z]*=//p' "$build/CMakeCache.txt")
    # One build a front end: the sanitizer's build compiles the same sources as the release's.
    [ -n "${tidied_front_ends[$front_end]+set}" ] && continue
    tidied_front_ends[$front_end]=1
    extra=
    # The compiler the build's commands start with; a cross compiler targets another machine.
    compiler=$(grep -m 1 -o '"command": "[^ "]*' "$build/compile_commands.json" | cut -d'"' -f4)
    if [ "$("$compiler" -dumpmachine)" != "$(c++ -dumpmachine)" ]; then
        extra=$(cross_arguments "$compiler" | tr '\n' ' ')
        tidied=("platform/$front_end")
    else
        tidied=("${programs[@]}")
        $all && tidied=("${folders[@]}")
    fi

    # Our translation units: the database's files in those folders (build/ holds the moc output).
    pattern="^$PWD/($(IFS='|'; echo "${tidied[*]}"))/"
    mapfile -t sources < <(grep -o '"file": "[^"]*"' "$build/compile_commands.json" | cut -d'"' -f4 |
                           grep -E "$pattern" | sort -u)
    clean=$build/static-analysis
    mkdir -p "$clean/database"
    # The tests' commands include GCC's precompiled headers, which clang cannot read: clang-tidy
    # gets them without them, to read the headers themselves.
    sed -E 's# -Winvalid-pch -include [^ ]*/cmake_pch\.hxx##' "$build/compile_commands.json" >"$clean/database/compile_commands.json"
    database=$clean/database/compile_commands.json
    export database clean extra

    echo "clang-tidy, $front_end ($workflow): ${#sources[@]} files"
    printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c 'tidy "$1"' _ || status=1
done

# Every benchmark takes Google Benchmark's state by non-const reference, as the loop over it
# calls its non-const begin(); cppcheck does not see that (constParameterCallback).
echo "cppcheck: ${folders[*]}"
cppcheck -j "$(nproc)" --quiet --error-exitcode=1 --inline-suppr --std=c++20 --language=c++ --library=qt --library=googletest \
    --enable=warning,style,performance,portability --suppress=missingIncludeSystem \
    --suppress='constParameterCallback:bench/*' \
    -i tests/web/node_modules \
    --template='{file}:{line}: {severity}: {message} [{id}]' -I . "${folders[@]}" || status=1

exit "$status"
