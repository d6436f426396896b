#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Builds the program and runs the whole test suite: widget tests on Qt's offscreen platform and
# end-to-end tests on an X server of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

require_packages "${build_packages[@]}" "${test_packages[@]}"
build_program
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
