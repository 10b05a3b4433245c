#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installer under Wine, as a teacher's account runs it, in a prefix of its own (hard links to
# the session's 96 DPI one, the registry copied): /S installs for the user alone; the programs,
# the read-me and the licence, the Start-menu entries under the Hungarian names and the entry in
# the list of installed programs are there; the installed programs start; /S uninstalls, and no
# file of ours and no registry key of ours is left, nor anything new in the user's folders.
#   installer.sh INSTALLER SESSION VERSION PROGRAM=NAME...
set -euo pipefail
installer=$(realpath "$1") session=$(cd "$2" && pwd) version=$3
shift 3

prefix=$(mktemp -d "$session/installer-XXXXXX")
cp -al "$session/prefix-96/." "$prefix/"
for registry in "$prefix"/*.reg; do
    cp --remove-destination "$session/prefix-96/$(basename "$registry")" "$registry"
done
export WINEPREFIX=$prefix WINEDEBUG=-all DISPLAY=":$(cat "$session/display-shared")"
trap 'wineserver -k 2>/dev/null || true; [ -n "${KEEP_PREFIX:-}" ] || rm -rf "$prefix"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
unix_path() {
    winepath -u "$(wine cmd /c echo "$1" | tr -d '\r')"
}
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\PhysicsDemos'
folder="$(unix_path '%LOCALAPPDATA%')/Programs/PhysicsDemos"
menu="$(unix_path '%APPDATA%')/Microsoft/Windows/Start Menu/Programs"
users="$prefix/drive_c/users"

(cd "$users" && find . | sort) >"$prefix/files-before"
wine reg export HKCU "$prefix/registry-before.reg" /y >/dev/null

wine "$installer" /S
wineserver -w

for file in OLVASSEL.txt LICENC.txt Eltavolitas.exe; do
    [ -f "$folder/$file" ] || fail "$file not installed in $folder"
done
for program in "$@"; do
    name=${program%%=*} title=${program#*=}
    [ -f "$folder/$name.exe" ] || fail "$name.exe not installed"
    [ -f "$menu/$title.lnk" ] || fail "no Start-menu entry '$title'"
    answer=$(wine "$folder/$name.exe" --version | tr -d '\r')
    [ "$answer" = "$name $version" ] || fail "the installed $name answered '$answer' to --version"
done
# Exported, the registry is UTF-16 whatever the console's code page: the Hungarian name is exact.
wine reg export "$key" "$prefix/entry.reg" /y >/dev/null || fail "no uninstall entry"
entry=$(iconv -f UTF-16 -t UTF-8 "$prefix/entry.reg" 2>/dev/null | tr -d '\r')
for value in '"DisplayName"="Fizikai demók"' "\"DisplayVersion\"=\"$version\"" \
             '"DisplayIcon"="C:\\users\\' '"UninstallString"="\"C:\\users\\' \
             '"QuietUninstallString"="\"C:\\users\\' '"NoModify"=dword:00000001'; do
    grep -qF "$value" <<<"$entry" || fail "the uninstall entry has no $value"
done

# As the list of installed programs runs it: the quiet command, its program between quotes.
quiet=$(sed -n 's/^"QuietUninstallString"="\\"\(.*\)\\" \/S"$/\1/p' <<<"$entry" | sed 's/\\\\/\\/g')
[ -n "$quiet" ] || fail "no quiet uninstall command"
wine "$quiet" /S
wineserver -w

[ ! -e "$folder" ] || fail "$folder is left: $(ls -A "$folder")"
for program in "$@"; do
    [ ! -e "$menu/${program#*=}.lnk" ] || fail "the Start-menu entry '${program#*=}' is left"
done
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is left"
(cd "$users" && find . | sort) >"$prefix/files-after"
# NSIS runs the uninstaller from a copy in the user's Temp folder, so that it can remove itself;
# the copy goes, and under Wine the emptied folder it was in stays for Temp's cleaning. Empty,
# it holds nothing of ours; anything in it would show here.
left=$(comm -13 "$prefix/files-before" "$prefix/files-after" | grep -vE '^\./[^/]+/Temp/~nsu[^/]*\.tmp$' || true)
[ -z "$left" ] || fail "files left in the user's folders: $left"
wine reg export HKCU "$prefix/registry-after.reg" /y >/dev/null
ours=$(diff <(iconv -f UTF-16 -t UTF-8 "$prefix/registry-before.reg") <(iconv -f UTF-16 -t UTF-8 "$prefix/registry-after.reg") \
       | grep -E '^>' | grep -iE 'PhysicsDemos|Fizikai|Rividuzivozer|Vavedivurar|Eltavolitas' || true)
[ -z "$ours" ] || fail "registry entries of ours left: $ours"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed, of the installer's checks" >&2
    exit 1
fi
echo "the installer installed, started and uninstalled without a trace"
