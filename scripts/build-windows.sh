#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Cross-builds the program for 64-bit Windows into build-windows/ and packs it:
# build-windows/rocket-launcher-<version>-setup.exe, an installer, and
# build-windows/rocket-launcher-<version>-windows-x64.zip, the same program as a portable folder.
# Qt for Windows is built once from Debian's source and kept under ~/.cache. The tests, which run
# under wine, are left out: CMake options given to it come last, and -DBUILD_TESTING=ON, which
# scripts/test-windows.sh gives, builds them too.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
. scripts/windows-qt.sh

require_packages "${qt_windows_packages[@]}" "${windows_packages[@]}"
qt_for_windows
# A build made against another Qt starts afresh: CMake keeps the Qt it first found.
if [ -f build-windows/CMakeCache.txt ] &&
    ! grep -qxF "CMAKE_PREFIX_PATH:UNINITIALIZED=$qt_windows_prefix" build-windows/CMakeCache.txt; then
    rm -rf build-windows
fi
build_program build-windows -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/windows-x64-toolchain.cmake" \
    -DCMAKE_PREFIX_PATH="$qt_windows_prefix" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DBUILD_TESTING=OFF "$@"
cmake --build build-windows --target windows-packages
