#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Builds the Windows packages (scripts/build-windows.sh) and runs the Windows tests under wine:
# the widget and unit tests as Windows programs, then, built for this machine into
# build-windows-tests/, the tests that drive the Windows program and its installer from outside;
# and checks that they left the desktop menus of the machine's user as they were.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
. scripts/windows-qt.sh

require_packages "${build_packages[@]}" "${test_packages[@]}" "${windows_test_packages[@]}"

# Where wine's menu builder would copy the shortcuts of a prefix's programs into the menus of the
# machine's user: the tests leave all of it as it was.
desktop_menus() {
    local data=${XDG_DATA_HOME:-$HOME/.local/share} config=${XDG_CONFIG_HOME:-$HOME/.config}
    find "$data/applications" "$data/icons" "$data/mime" "$data/desktop-directories" \
        "$config/menus" 2>/dev/null | sort || true
}
menus_before=$(desktop_menus)

scripts/build-windows.sh -DBUILD_TESTING=ON
ctest --test-dir build-windows --output-on-failure --parallel "$(nproc)"

options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWINDOWS_BUILD_DIR="$PWD/build-windows")
[ -n "${CI:-}" ] && options+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
cmake -S . -B build-windows-tests "${options[@]}" >/dev/null
cmake --build build-windows-tests --target test_windows_program window-shows
ctest --test-dir build-windows-tests --tests-regex '^test_windows_' --output-on-failure \
    --parallel "$(nproc)"

if [ "$(desktop_menus)" != "$menus_before" ]; then
    diff <(echo "$menus_before") <(desktop_menus) >&2 || true
    echo "The Windows tests changed the desktop menus of this machine's user, as above." >&2
    exit 1
fi
