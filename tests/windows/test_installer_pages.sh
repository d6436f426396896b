#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# The Windows installer given, driven through its pages under wine with real X input, on the X
# server of DISPLAY: it speaks English, German and French; Cancel and Esc ask before it ends; a
# second installer says that one runs and ends; its last page shows the program's picture (the
# file given second) and starts the program; and the uninstaller, while that program runs, asks
# to close it, leaves everything on Cancel and goes on on Retry once it is closed.
set -euo pipefail
installer=$(realpath "$1")
picture=$(realpath "$2")
window_shows=$(realpath "$3")
# shellcheck source=tests/windows/wine_session.sh
. "$(dirname "$0")/wine_session.sh"

# The visible windows with this title, one a line: NSIS adds a space to it on some pages.
windows_named() {
    xdotool search --onlyvisible --name "^$1 ?\$" 2>/dev/null || true
}
# Waits for a visible window with this title beside those given, and prints it.
new_window() {
    local title=$1 before=$2 window
    for _ in $(seq 300); do
        for window in $(windows_named "$title"); do
            grep -qx "$window" <<<"$before" || {
                echo "$window"
                return
            }
        done
        sleep 0.2
    done
    fail "no window \"$title\" appeared"
}
press() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
    xdotool key --clearmodifiers "${@:2}"
}
# Waits for the background program given to end by itself, and sets status to its status.
await() {
    timeout 60 tail --pid="$1" -f /dev/null || fail "$2 did not end"
    status=0
    wait "$1" || status=$?
}

# Each language: the installer's title in it; Esc asks, No stays, and Yes ends it.
while read -r -u 3 language title; do
    LC_ALL=$language "$wine" "$installer" &
    setup=$!
    window=$(new_window "$title" "")
    press "$window" Escape
    question=$(new_window "$title" "$window")
    press "$question" n
    sleep 1
    kill -0 "$setup" || fail "the installer ended on No"
    [ -n "$(windows_named "$title")" ] || fail "the installer's window went on No"
    press "$window" Escape
    question=$(new_window "$title" "$window")
    press "$question" Return
    await "$setup" "the installer"
    [ "$status" -ne 0 ] || fail "the cancelled installer ended with 0"
    echo "$language: \"$title\", and Esc asks before it ends"
done 3<<EOF_ROWS
en_US.UTF-8 Rocket Launcher Setup
de_DE.UTF-8 Installation von Rocket Launcher
fr_FR.UTF-8 Installation de Rocket Launcher
EOF_ROWS

"$wine" "$installer" &
setup=$!
window=$(new_window "Rocket Launcher Setup" "")
# A second one, shown or silent, says so and ends.
"$wine" "$installer" &
second=$!
message=$(new_window "Rocket Launcher Setup" "$window")
press "$message" Return
await "$second" "the second installer"
[ "$status" -eq 2 ] || fail "the second installer ended with $status"
silent_status=0
"$wine" "$installer" /S || silent_status=$?
[ "$silent_status" -eq 2 ] || fail "a second silent installer ended with $silent_status"
echo "a second installer: says that one runs, and ends with status 2"

# For the current user, through the licence and the folder, to the last page: the program's
# picture, and Finish starts the program.
press "$window" Return
sleep 1
press "$window" Return
sleep 1
press "$window" Return
program=$(unix_path "$local_app_data\\Programs\\Rocket Launcher\\rocket-launcher.exe")
for _ in $(seq 300); do
    [ -f "$(dirname "$program")/uninstall.exe" ] && break
    sleep 0.2
done
sleep 2
"$window_shows" "$window" "$picture" || fail "the last page does not show the program's picture"
press "$window" Return
form=$(new_window Form1 "")
await "$setup" "the installer"
[ "$status" -eq 0 ] || fail "the installer ended with $status"
echo "the last page: the program's picture, and Finish starts the program"

# The uninstaller while the program runs, in French: Cancel leaves all as it was.
snapshot_files() {
    find "$(dirname "$program")" | sort
}
files=$(snapshot_files)
# Starts the uninstaller in the language given, whose title is given, and goes on from its
# first page to its question.
uninstall() {
    LC_ALL=$1 "$wine" "$(dirname "$program")/uninstall.exe" &
    uninstaller=$(new_window "$2" "")
    press "$uninstaller" Return
    question=$(new_window "$2" "$uninstaller")
}
uninstall fr_FR.UTF-8 "Désinstallation de Rocket Launcher"
press "$question" Escape
sleep 2
[ "$(snapshot_files)" = "$files" ] || fail "the uninstaller changed the folder on Cancel"
[ -n "$(install_location HKCU)" ] || fail "the uninstaller took its entry away on Cancel"
press "$uninstaller" Return # Close
for _ in $(seq 150); do
    [ -z "$(windows_named "Désinstallation de Rocket Launcher")" ] && break
    sleep 0.2
done
echo "the uninstaller in French, Cancel while the program runs: nothing changed"

# In German, Retry once the program is closed goes on, to the end.
uninstall de_DE.UTF-8 "Deinstallation von Rocket Launcher"
running=$(xdotool getwindowpid "$form")
# Raised above the uninstaller's windows, which cover its Quit button.
xdotool windowactivate --sync "$form" >/dev/null 2>&1 || xdotool windowraise "$form"
xdotool mousemove --window "$form" 268 252 click 1
timeout 30 tail --pid="$running" -f /dev/null || fail "the program did not end on Quit"
# wine lets the file go a moment after the program has ended: as a user would, Retry until
# the question stays away.
for _ in $(seq 150); do
    [ ! -e "$(dirname "$program")" ] && break
    for question in $(windows_named "Deinstallation von Rocket Launcher"); do
        [ "$question" = "$uninstaller" ] || press "$question" Return
    done
    sleep 0.2
done
[ ! -e "$(dirname "$program")" ] || fail "Retry left $(find "$(dirname "$program")")"
[ -z "$(install_location HKCU)" ] || fail "Retry left the uninstaller's entry"
press "$uninstaller" Return
echo "the uninstaller in German, Retry once the program was closed: uninstalled"
