#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that the Debian package holds exactly the files an install of the demos needs: each
# program, its desktop entry, its icon as SVG and at every size, its AppStream metainfo and its
# manual page, and the package's copyright and changelog where Debian expects them, with the
# licences' full texts beside them.
#   package-contents.sh PACKAGE.deb PACKAGE-NAME PROGRAM=APPLICATION-ID...
set -euo pipefail
deb=$1 package=$2
shift 2

expected=$(mktemp) actual=$(mktemp)
trap 'rm -f "$expected" "$actual"' EXIT
{
    echo "usr/share/doc/$package/copyright"
    echo "usr/share/doc/$package/changelog.gz"
    echo "usr/share/doc/$package/LICENSES/CC0-1.0.txt"
    echo "usr/share/doc/$package/LICENSES/GPL-3.0-or-later.txt"
    for entry in "$@"; do
        program=${entry%%=*} id=${entry#*=}
        echo "usr/bin/$program"
        echo "usr/share/applications/$id.desktop"
        echo "usr/share/metainfo/$id.metainfo.xml"
        echo "usr/share/man/man1/$program.1.gz"
        echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
        for size in 16 32 48 64 128 256; do
            echo "usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
        done
    done
} | sort >"$expected"

# Regular files only, as paths without the leading "./".
dpkg-deb --contents "$deb" | awk '/^-/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$actual"

if ! diff -u "$expected" "$actual"; then
    echo "The package's files differ from the expected ones (- missing, + unexpected)." >&2
    exit 1
fi
echo "$(wc -l <"$actual") files, as expected."
