#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Static checks of the program's own code: its layout, with clang-format as .clang-format has it,
# clang-tidy with the checks chosen in .clang-tidy, and cppcheck; and of the repository's
# licensing, with reuse. Any one's finding fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

require_packages "${build_packages[@]}" clang-format-14 clang-tidy-14 cppcheck reuse
# The compile commands of the normal build, whose generated sources clang-tidy needs as well.
build_program build -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
own_code='(runtime_host|launcher_window|tests|assets/draw)/'
own_code_dirs=(runtime_host launcher_window tests assets/draw bench)

echo "clang-format"
# Every file laid out as .clang-format says (bench/ has one of its own, for longer lines).
find "${own_code_dirs[@]}" -name '*.cpp' -o -name '*.h' | sort | xargs clang-format-14 --dry-run -Werror

echo "clang-tidy"
run-clang-tidy-14 -p build -quiet -j "$(nproc)" "^$PWD/$own_code" >build/clang-tidy.log 2>&1 || {
    grep -E 'warning:|error:' -A3 build/clang-tidy.log >&2 || tail -n 40 build/clang-tidy.log >&2
    exit 1
}

echo "cppcheck"
# The version as CMake has it, from the one place that sets it.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
[ -n "$version" ] || { echo "build/CMakeCache.txt holds no project version" >&2; exit 1; }
# Left out: useStlAlgorithm, since a plain loop reads better here; unreadVariable in tests, where
# watchdogs are guards that live for their scope and are never read.
cppcheck --enable=warning,style,performance,portability --std=c++20 --library=qt --quiet \
    --error-exitcode=1 --inline-suppr --suppress=missingIncludeSystem --suppress=useStlAlgorithm \
    --suppress='unreadVariable:tests/*' \
    -I runtime_host -I launcher_window -I tests -I tests/end_to_end \
    -DROCKET_LAUNCHER='"rocket-launcher"' -DASSETS_DIR='"assets"' -DPROGRAM_VERSION="\"$version\"" \
    runtime_host launcher_window tests assets/draw
echo "reuse lint"
# Every file says who holds its copyright and under which licence.
reuse lint --quiet || reuse lint >&2
echo "static checks clean"
