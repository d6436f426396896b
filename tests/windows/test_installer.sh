#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# The Windows installer given, run silently under wine in a prefix of its own, on the X server of
# DISPLAY. It asks Windows for no rights beyond the user's own, and carries the program's icon.
# For the current user by default or with /CurrentUser, for all users with /AllUsers, and into
# the folder /D= names (unquoted as NSIS reads it, or quoted as a shell passes it), it installs
# into that folder, registers an uninstaller with the program's name, version, publisher and size
# in that user's or every user's hive, and makes a Start-menu shortcut from which the program
# starts; the uninstaller takes away every file, folder and registry key the install made. An
# upgrade keeps its folder unless /D= moves it; a running program, a second install for the other
# choice of users and a second installer each end it with status 2 and nothing changed, unless
# /RemoveOtherInstall lets it replace the other install.
set -euo pipefail
installer=$(realpath "$1")
# shellcheck source=tests/windows/wine_session.sh
. "$(dirname "$0")/wine_session.sh"

# The images of a Windows program file's icon, as PNG files in the new folder given (wrestool
# writes a few bytes past the end of an icon, so the ICO files themselves do not compare).
icon_images() {
    wrestool --extract --type=group_icon "$1" >"$scratch/icon.ico"
    mkdir "$2"
    icotool --extract --output="$2" "$scratch/icon.ico"
}

# asInvoker: the user's own rights, so no question from Windows for the default install.
wrestool --extract --raw --type=24 "$installer" | grep -q 'level="asInvoker"' ||
    fail "the installer asks for more than the user's own rights: $(wrestool --extract --raw --type=24 "$installer")"

# Runs the installer with the options given and expects the status given.
install() {
    local expected=$1 status=0
    shift
    "$wine" "$installer" "$@" || status=$?
    [ "$status" -eq "$expected" ] || fail "the installer ended with $status, not $expected, given $*"
}

# Each row: the installer's options after /S, the folder it installs into, the hive it registers
# in and the Start menu's folder. An option with spaces is one word, which wine quotes.
# Read from a descriptor of its own: wine's programs read standard input.
while IFS='|' read -r -u 3 options folder hive start_menu; do
    IFS=';' read -r -a words <<<"$options"
    run="/S${options:+ ${options//;/ }}"
    snapshot >"$scratch/before"
    install 0 /S "${words[@]}"
    snapshot >"$scratch/installed"
    # What the installer made: wine itself adds and drops a key or two as it goes, so this is
    # what counts, not the whole of the prefix.
    comm -13 "$scratch/before" "$scratch/installed" >"$scratch/made"
    program=$(unix_path "$folder\\rocket-launcher.exe")
    [ -f "$program" ] || fail "$run did not install the program into $folder"
    [ "$(install_location "$hive")" = "$(unix_path "$folder")" ] ||
        fail "$run registered $(install_location "$hive") in $hive, not $folder"
    if [ "$hive" = HKCU ]; then
        [ -z "$(install_location HKLM)" ] || fail "$run registered an uninstaller for all users"
    else
        [ -z "$(install_location HKCU)" ] || fail "$run registered an uninstaller for the user"
    fi
    entry=$("$wine" reg query "$hive\\$key_path") ||
        fail "$run registered no uninstaller in $hive: $entry"
    entry=$(tr -d '\r' <<<"$entry")
    for value in 'DisplayName +REG_SZ +Rocket Launcher$' 'DisplayVersion +REG_SZ +1\.00$' \
        'Publisher +REG_SZ +Rocket Launcher developers$' 'EstimatedSize +REG_DWORD +0x[0-9a-f]{4,}$' \
        'UninstallString +REG_SZ +".*\\uninstall\.exe"$'; do
        LC_ALL=C grep -Eq "^ +$value" <<<"$entry" || fail "the uninstaller's entry lacks /$value/: $entry"
    done
    uninstaller="$folder\\uninstall.exe"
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
done 3<<EOF_ROWS
|$local_app_data\\Programs\\Rocket Launcher|HKCU|$app_data\\Microsoft\\Windows\\Start Menu\\Programs
/CurrentUser|$local_app_data\\Programs\\Rocket Launcher|HKCU|$app_data\\Microsoft\\Windows\\Start Menu\\Programs
/AllUsers|C:\\Program Files\\Rocket Launcher|HKLM|C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs
/D=C:\\Mes;Programmes\\Fusée;à;réaction|C:\\Mes Programmes\\Fusée à réaction|HKCU|$app_data\\Microsoft\\Windows\\Start Menu\\Programs
/AllUsers;/D=C:\\Plain Folder\\RL|C:\\Plain Folder\\RL|HKLM|C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs
EOF_ROWS

# From here on, one install at a time, changed step by step; each refusal changes nothing.
snapshot >"$scratch/before"
unchanged() {
    snapshot >"$scratch/now"
    diff "$scratch/state" "$scratch/now" >&2 || fail "$* changed the files or keys above"
}
mine=$(unix_path "C:\\Mine")
ours=$(unix_path "C:\\Program Files\\Rocket Launcher")

# An upgrade stays where the first install went.
install 0 /S /D=C:\\Mine
install 0 /S
[ "$(install_location HKCU)" = "$mine" ] || fail "the upgrade moved to $(install_location HKCU)"
[ ! -e "$(unix_path "$local_app_data\\Programs\\Rocket Launcher")" ] ||
    fail "the upgrade installed into the default folder too"
echo "/S over an install in C:\\Mine: upgraded it there"

# A running program: neither installed over nor uninstalled, silently with status 2.
snapshot >"$scratch/state"
"$wine" "$mine/rocket-launcher.exe" &
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
    fail "the installed program did not start"
install 2 /S
# In its folder, where it returns its status (as a user starts it, it returns at once, and a
# copy of it does the work).
uninstall_status=0
"$wine" "$mine/uninstall.exe" /S _?=C:\\Mine || uninstall_status=$?
[ "$uninstall_status" -eq 2 ] || fail "the uninstaller ended with $uninstall_status while the program ran"
xdotool mousemove --window "$window" 268 252 click 1
unchanged "installing and uninstalling while the program ran"
echo "/S and uninstall.exe /S while the program ran: status 2, nothing changed"

# The other choice of users: refused unless /RemoveOtherInstall, which replaces the install.
install 2 /S /AllUsers
unchanged "/S /AllUsers over an install for the user"
install 0 /S /AllUsers /RemoveOtherInstall
if [ -n "$(install_location HKCU)" ] || [ "$(install_location HKLM)" != "$ours" ] || [ -e "$mine" ]; then
    fail "/RemoveOtherInstall left $(install_location HKCU) and made $(install_location HKLM)"
fi
snapshot >"$scratch/state"
install 2 /S /CurrentUser
unchanged "/S /CurrentUser over an install for all users"
install 0 /S /CurrentUser /RemoveOtherInstall
if [ -n "$(install_location HKLM)" ] || [ -e "$ours" ] || [ -z "$(install_location HKCU)" ]; then
    fail "/RemoveOtherInstall left $(install_location HKLM) beside $(install_location HKCU)"
fi
echo "/S for the other choice of users: status 2, and with /RemoveOtherInstall the one install"

# /D= elsewhere moves the install: the earlier folder goes.
install 0 /S /D=C:\\Mine
if [ "$(install_location HKCU)" != "$mine" ] ||
    [ -e "$(unix_path "$local_app_data\\Programs\\Rocket Launcher")" ]; then
    fail "the install did not move to C:\\Mine"
fi
"$wine" "$mine/uninstall.exe" /S
snapshot >"$scratch/after"
diff "$scratch/before" "$scratch/after" >&2 || fail "the installs above left the files and keys above"
echo "/S /D= elsewhere: moved the install; uninstalled without a trace"
