#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# The Windows installer given, under wine in a wine prefix and a home of its own, on the X server
# of DISPLAY: it asks Windows for no administrator rights of its own, and carries the program's
# icon. Silently, for the current user by default or with /CurrentUser, and for all users with
# /AllUsers, it installs into that user's or every user's folder for programs, registers an
# uninstaller with the program's name, version, publisher and size there, and makes a Start-menu
# shortcut from which the program starts; the uninstaller, with the program's icon too and run
# without a question, takes away every file and registry key the install made.
set -euo pipefail
export LC_ALL=C # one order for sort and comm
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
installer=$(realpath "$1")
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

scratch=$(mktemp -d)
# Nothing reaches the machine's own desktop: wine's menu builder, which would copy each shortcut
# into its menus, is off, and what wine and the window manager keep in a home goes to this one.
export HOME=$scratch/home WINEPREFIX=$scratch/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
mkdir "$HOME"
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

# A Windows path where this machine sees it.
unix_path() {
    "$wine" winepath --unix "$1" 2>/dev/null
}

# The images of a Windows program file's icon, as PNG files in the new folder given (wrestool
# writes a few bytes past the end of an icon, so the ICO files themselves do not compare).
icon_images() {
    wrestool --extract --type=group_icon "$1" >"$scratch/icon.ico"
    mkdir "$2"
    icotool --extract --output="$2" "$scratch/icon.ico"
}

"$wine" wineboot --init >/dev/null 2>&1
# A user's folders as wine names them, without the line end of its console.
folder() {
    "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'
}
local_app_data=$(folder LOCALAPPDATA)
app_data=$(folder APPDATA)

# highestAvailable: what the user has, and so no question for a user who is no administrator.
wrestool --extract --raw --type=24 "$installer" | grep -q 'level="highestAvailable"' ||
    fail "the installer asks for more than the user's own rights: $(wrestool --extract --raw --type=24 "$installer")"

key_path='Software\Microsoft\Windows\CurrentVersion\Uninstall\org.example.RocketLauncher'
# Each row: the installer's options, the folder it installs into, the hive it registers in and
# the Start menu's folder.
# Read from a descriptor of its own: wine's programs read standard input.
while IFS='|' read -r -u 3 options folder hive start_menu; do
    run="/S${options:+ $options}"
    snapshot >"$scratch/before"
    # shellcheck disable=SC2086 # the options are words
    "$wine" "$installer" /S $options || fail "the installer failed with $run"
    snapshot >"$scratch/installed"
    # What the installer made: wine itself adds and drops a key or two as it goes, so this is
    # what counts, not the whole of the prefix.
    comm -13 "$scratch/before" "$scratch/installed" >"$scratch/made"
    program=$(unix_path "$folder\\rocket-launcher.exe")
    [ -f "$program" ] || fail "$run did not install the program into $folder"
    if [ "$hive" = HKCU ]; then
        ! grep -q '^\./Program Files' "$scratch/made" ||
            fail "$run installed into Program Files: $(grep '^\./Program Files' "$scratch/made")"
        ! "$wine" reg query "HKLM\\$key_path" >/dev/null 2>&1 ||
            fail "$run registered an uninstaller for all users"
    fi
    entry=$("$wine" reg query "$hive\\$key_path") ||
        fail "$run registered no uninstaller in $hive: $entry"
    entry=$(tr -d '\r' <<<"$entry")
    uninstaller="$folder\\uninstall.exe"
    for value in 'DisplayName +REG_SZ +Rocket Launcher$' 'DisplayVersion +REG_SZ +1\.00$' \
        'Publisher +REG_SZ +Rocket Launcher developers$' 'EstimatedSize +REG_DWORD +0x[0-9a-f]{4,}$' \
        "UninstallString +REG_SZ +\"${uninstaller//\\/\\\\}\"\$"; do
        grep -Eq "^ +$value" <<<"$entry" || fail "the uninstaller's entry lacks /$value/: $entry"
    done
    # The program's own icon, on the installer and on the uninstaller it wrote.
    rm -rf "$scratch/icons"
    mkdir "$scratch/icons"
    icon_images "$program" "$scratch/icons/program"
    icon_images "$installer" "$scratch/icons/installer"
    icon_images "$(unix_path "$uninstaller")" "$scratch/icons/uninstaller"
    [ -n "$(ls "$scratch/icons/program")" ] || fail "the program has no icon"
    diff -r "$scratch/icons/program" "$scratch/icons/installer" >/dev/null ||
        fail "the installer has another icon: $(ls "$scratch/icons/installer")"
    diff -r "$scratch/icons/program" "$scratch/icons/uninstaller" >/dev/null ||
        fail "the uninstaller has another icon: $(ls "$scratch/icons/uninstaller")"

    # What the shortcut points to starts the installed program, and Quit ends it. wine shows the
    # program the build machine's files as drive Z:, where Qt would find the build's plugins; as
    # on a user's machine, it has only what it installed.
    shortcut="$start_menu\\Rocket Launcher.lnk"
    [ -f "$(unix_path "$shortcut")" ] || fail "no Start-menu shortcut $shortcut"
    rm "$WINEPREFIX/dosdevices/z:"
    "$wine" start "$shortcut"
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
        fail "no window from the shortcut"
    command_line=$(tr '\0' ' ' <"/proc/$(xdotool getwindowpid "$window")/cmdline")
    [[ $command_line == *"$folder\\rocket-launcher.exe"* ]] ||
        fail "the shortcut started $command_line"
    xdotool mousemove --window "$window" 268 252 click 1
    timeout 30 "$wineserver" --wait || fail "the program did not end on Quit"
    ln -s / "$WINEPREFIX/dosdevices/z:"

    "$wine" "$uninstaller" /S
    snapshot >"$scratch/after"
    comm -12 "$scratch/made" "$scratch/after" >"$scratch/left"
    if [ -s "$scratch/left" ]; then
        cat "$scratch/left" >&2
        fail "the uninstaller of $run left the files and keys above"
    fi
    echo "$run: installed into $folder, started from the Start menu, ended and uninstalled without a trace"
done 3<<EOF
|$local_app_data\\Programs\\Rocket Launcher|HKCU|$app_data\\Microsoft\\Windows\\Start Menu\\Programs
/CurrentUser|$local_app_data\\Programs\\Rocket Launcher|HKCU|$app_data\\Microsoft\\Windows\\Start Menu\\Programs
/AllUsers|C:\\Program Files\\Rocket Launcher|HKLM|C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs
EOF
