#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Builds the program and its Debian package, build/rocket-launcher_<version>_<architecture>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

require_packages "${build_packages[@]}" "${package_packages[@]}"
build_program
(cd build && cpack -G DEB)
