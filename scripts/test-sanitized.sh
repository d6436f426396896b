#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ and
# runs the whole test suite there: any memory fault, undefined behaviour or leak fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

require_packages "${build_packages[@]}" "${test_packages[@]}"
build_program build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON
rm -f build-sanitize/sanitizer-reports/*
status=0
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)" || status=$?
# Every report, from a test or from a program that a test started, is a file there.
if compgen -G "build-sanitize/sanitizer-reports/*" >/dev/null; then
    cat build-sanitize/sanitizer-reports/* >&2
    echo "The sanitizers reported the faults above." >&2
    exit 1
fi
exit "$status"
