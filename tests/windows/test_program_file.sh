#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# The Windows program file given, as Windows reads it: a program with a window and no console,
# relocatable anywhere in a 64-bit address space (ASLR with high entropy) and with no code run
# from data (DEP), the window icon's three images as its icon, and the version given in its
# version information, with its product name; and the folder it is in, holding all it needs.
set -euo pipefail
program=$1
icon=$2
version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

header=$(x86_64-w64-mingw32-objdump -p "$program")
grep -q 'Subsystem.*(Windows GUI)' <<<"$header" || fail "not a program with a window alone"
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    grep -qw "$flag" <<<"$header" || fail "$flag is not set"
done

wrestool --extract --type=group_icon "$program" >"$scratch/icon.ico" || true
[ "$(icotool --list "$scratch/icon.ico")" = "$(icotool --list "$icon")" ] ||
    fail "its icon is not the window icon: $(icotool --list "$scratch/icon.ico")"

# The version information's strings, UTF-16 in the file: name and value, one after the other.
strings=$(wrestool --extract --raw --type=version "$program" | iconv -f UTF-16LE -t UTF-8 -c |
    tr -c '[:print:]' '\n' | grep -v '^$') || true
for pair in "FileVersion $version" "ProductVersion $version" 'ProductName Rocket Launcher'; do
    [ "$(grep -xF -A1 "${pair%% *}" <<<"$strings" | tail -n 1)" = "${pair#* }" ] ||
        fail "its version information has no ${pair%% *} \"${pair#* }\""
done
# Beside it, what Qt loads as it starts, and Qt's own German texts.
folder=$(dirname "$program")
for file in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll plugins/platforms/qwindows.dll \
    plugins/styles/qwindowsvistastyle.dll plugins/imageformats/qico.dll translations/qtbase_de.qm \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll LICENSE.txt; do
    [ -f "$folder/$file" ] || fail "$file is not beside the program"
done
[ $status -eq 0 ] && echo "a Windows program with its window, hardening, icon and version, and all it needs"
exit $status
