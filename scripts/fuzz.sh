#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Fuzzes the speed-text conversion for a bounded time (FUZZ_SECONDS, a minute unless told) with
# libFuzzer; any crash, sanitizer report or broken property fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

require_packages cmake ninja-build clang-14 libclang-rt-14-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools
CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target fuzz_number_conversion

# New inputs go to a corpus of the build's own; the seeds in the repository stay as they are.
mkdir -p build-fuzz/corpus
if ! build-fuzz/tests/fuzz/fuzz_number_conversion -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/ -dict=tests/fuzz/number_conversion.dict \
    build-fuzz/corpus tests/fuzz/number_conversion_corpus >build-fuzz/fuzz.log 2>&1; then
    tail -n 60 build-fuzz/fuzz.log >&2
    echo "The fuzz run failed; the input that broke it is in build-fuzz/ (crash-*, timeout-*)." >&2
    exit 1
fi
grep -E '^Done|^stat::(number_of_executed_units|new_units_added)' build-fuzz/fuzz.log
