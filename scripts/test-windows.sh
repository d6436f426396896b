#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Builds the Windows packages (scripts/build-windows.sh) and runs the Windows tests under wine:
# the widget and unit tests as Windows programs, then, built for this machine into
# build-windows-tests/, the tests that drive the Windows program and its installer from outside.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
. scripts/windows-qt.sh

require_packages "${build_packages[@]}" "${test_packages[@]}" "${windows_test_packages[@]}"
scripts/build-windows.sh -DBUILD_TESTING=ON
ctest --test-dir build-windows --output-on-failure --parallel "$(nproc)"

options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWINDOWS_BUILD_DIR="$PWD/build-windows")
[ -n "${CI:-}" ] && options+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
cmake -S . -B build-windows-tests "${options[@]}" >/dev/null
cmake --build build-windows-tests --target test_windows_program
ctest --test-dir build-windows-tests --tests-regex '^test_windows_' --output-on-failure \
    --parallel "$(nproc)"
