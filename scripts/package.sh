#!/usr/bin/env bash
# Builds the program and its Debian package, build/rocket-launcher_<version>_<architecture>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

require_packages "${build_packages[@]}" "${package_packages[@]}"
build_program
(cd build && cpack -G DEB)
