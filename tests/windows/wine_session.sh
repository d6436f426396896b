# shellcheck shell=bash disable=SC2034 # what it sets, the tests that source it use
# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# What the installer's tests share, sourced by them: a wine prefix and a home of their own, a
# window manager on the X server of DISPLAY, and the means to look at what the installer did.
# UTF-8, so that wine hands the installer non-ASCII paths as they are written.
export LC_ALL=C.UTF-8
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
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

"$wine" wineboot --init >/dev/null 2>&1
# A user's folders as wine names them, without the line end of its console.
folder() {
    "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'
}
local_app_data=$(folder LOCALAPPDATA)
app_data=$(folder APPDATA)
key_path='Software\Microsoft\Windows\CurrentVersion\Uninstall\org.example.RocketLauncher'

# The folder the uninstaller's entry in a hive (HKCU, HKLM) names, or nothing: from the key as
# reg exports it, in UTF-16, since reg's console speaks an 8-bit code page.
install_location() {
    rm -f "$scratch/key.reg"
    "$wine" reg export "$1\\$key_path" "Z:$scratch/key.reg" /y >/dev/null 2>&1 || return 0
    local location
    location=$(iconv -f UTF-16 -t UTF-8 "$scratch/key.reg" | tr -d '\r' |
        sed -n 's/^"InstallLocation"="\(.*\)"$/\1/p' | sed 's/\\\\/\\/g')
    [ -z "$location" ] || unix_path "$location"
}
