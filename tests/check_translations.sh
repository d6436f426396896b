#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Fails when a translation lacks a text of the program's own, or still holds one that the program
# no longer has: lupdate, run over the sources into a copy of each .ts file, finds the first
# unfinished and marks the second vanished. The .ts files themselves are left as they are.
#   check_translations.sh LUPDATE TS_FILE... -- SOURCE...
set -euo pipefail
lupdate=$1
shift
ts_files=()
while [ "$1" != -- ]; do
    ts_files+=("$1")
    shift
done
shift
if [ ${#ts_files[@]} -eq 0 ]; then
    echo "no .ts file to check" >&2
    exit 1
fi

copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
status=0
for ts in "${ts_files[@]}"; do
    copy="$copies/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none "$@" -ts "$copy"
    # Each message's source line comes before its translation line.
    if ! awk -v ts="$(basename "$ts")" '
        /<source>/ { source = $0; sub(/^ *<source>/, "", source); sub(/<\/source>$/, "", source) }
        /<translation type="(unfinished|vanished|obsolete)"/ || /<translation><\/translation>/ {
            state = /vanished|obsolete/ ? "no longer in the program" : "not translated"
            print ts ": " state ": " source
            found = 1
        }
        END { exit found }' "$copy"; then
        status=1
    fi
done
[ $status -eq 0 ] || echo "Run: cmake --build build --target update_translations, then translate." >&2
exit $status
