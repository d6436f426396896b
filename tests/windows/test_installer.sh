#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# The Windows installer given, under wine in a wine prefix of its own, on the X server of DISPLAY:
# it installs without a question, registers an uninstaller with the program's name, version,
# publisher and size, makes a Start-menu shortcut from which the program starts, and its
# uninstaller, run without a question too, takes away every file and registry key it made.
set -euo pipefail
export LC_ALL=C # one order for sort and comm
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
installer=$(realpath "$1")
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
openbox --sm-disable >/dev/null 2>&1 &
openbox=$!
cleanup() {
    # Gone before its prefix is: a later prefix may take the same inode, and with it this server.
    "$wineserver" --kill 2>/dev/null && "$wineserver" --wait 2>/dev/null || true
    kill "$openbox" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Every file and folder of drive C: but the temporary ones, and every registry key.
snapshot() {
    "$wineserver" --wait # the registry is on disk once the last program has gone
    (cd "$WINEPREFIX/drive_c" && find . -path './users/*/Temp' -prune -o -print | sort)
    # A key's line carries the time it last changed: the key is what counts here.
    cat "$WINEPREFIX"/*.reg | sed -n 's/^\(\[.*\]\) [0-9]*$/\1/p' | sort
}

"$wine" wineboot --init >/dev/null 2>&1
snapshot >"$scratch/before"

"$wine" "$installer" /S || fail "the installer failed"
snapshot >"$scratch/installed"
# What the installer made: wine itself adds and drops a key or two as it goes, so this is what
# counts, not the whole of the prefix.
comm -13 "$scratch/before" "$scratch/installed" >"$scratch/made"
grep -qxF './Program Files/Rocket Launcher/rocket-launcher.exe' "$scratch/made" ||
    fail "the program was not installed"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.example.RocketLauncher'
entry=$("$wine" reg query "$key") || fail "no uninstaller registered: $entry"
entry=$(tr -d '\r' <<<"$entry")
for value in 'DisplayName +REG_SZ +Rocket Launcher$' 'DisplayVersion +REG_SZ +1\.00$' \
    'Publisher +REG_SZ +Rocket Launcher developers$' 'EstimatedSize +REG_DWORD +0x[0-9a-f]{4,}$' \
    'UninstallString +REG_SZ +"C:\\Program Files\\Rocket Launcher\\uninstall\.exe"$'; do
    grep -Eq "^ +$value" <<<"$entry" || fail "the uninstaller's entry lacks /$value/: $entry"
done

# What the shortcut points to starts the installed program, and Quit ends it. wine shows the
# program the build machine's files as drive Z:, where Qt would find the build's plugins; as on a
# user's machine, it has only what it installed.
rm "$WINEPREFIX/dosdevices/z:"
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Rocket Launcher.lnk'
[ -f "$("$wine" winepath --unix "$shortcut" 2>/dev/null)" ] || fail "no Start-menu shortcut"
"$wine" start "$shortcut"
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
    fail "no window from the shortcut"
command_line=$(tr '\0' ' ' <"/proc/$(xdotool getwindowpid "$window")/cmdline")
[[ $command_line == *'C:\Program Files\Rocket Launcher\rocket-launcher.exe'* ]] ||
    fail "the shortcut started $command_line"
xdotool mousemove --window "$window" 268 252 click 1
timeout 30 "$wineserver" --wait || fail "the program did not end on Quit"

"$wine" 'C:\Program Files\Rocket Launcher\uninstall.exe' /S
snapshot >"$scratch/after"
comm -12 "$scratch/made" "$scratch/after" >"$scratch/left"
if [ -s "$scratch/left" ]; then
    cat "$scratch/left" >&2
    fail "the uninstaller left the files and keys above"
fi
echo "installed, started from the Start menu, ended and uninstalled without a trace"
