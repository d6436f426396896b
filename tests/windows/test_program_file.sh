#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# The Windows program file given, as Windows reads it: a program with a window and no console,
# relocatable anywhere in a 64-bit address space (ASLR with high entropy) and with no code run
# from data (DEP), the window icon's three images as they are, first, and at 32 bits 16, 24, 32,
# 48, 64 and 256 pixel ones as its icon, a manifest that names Windows 10 and 11 and per-monitor DPI awareness (v2),
# and the version given in its version information, with its product name; and the folder it is
# in, holding all it needs.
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
images=$(icotool --list "$scratch/icon.ico") || true
expected=$(icotool --list "$icon")
index=3
for size in 16 24 32 48 64 256; do
    index=$((index + 1))
    expected+=$'\n'"--icon --index=$index --width=$size --height=$size --bit-depth=32 --palette-size=0"
done
[ "$images" = "$expected" ] || fail "its icon has other images than the window icon's and six at 32 bits: $images"
# The window icon's images, pixel for pixel.
mkdir "$scratch/window" "$scratch/program"
icotool --extract --output="$scratch/window" "$icon"
icotool --extract --output="$scratch/program" "$scratch/icon.ico" || true
for index in 1 2 3; do
    cmp -s "$scratch"/window/*_"$index"_*.png "$scratch"/program/*_"$index"_*.png ||
        fail "its image $index is not the window icon's"
done

# The manifest, which a program has as resource 1 of type 24.
manifest=$(wrestool --extract --raw --type=24 --name=1 "$program" | tr -s ' \n' ' ') || true
for setting in '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
    '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2</dpiAwareness>' \
    '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>'; do
    grep -qF "$setting" <<<"$manifest" || fail "its manifest lacks $setting: $manifest"
done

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
[ $status -eq 0 ] && echo "a Windows program with its window, hardening, icon, manifest and version, and all it needs"
exit $status
