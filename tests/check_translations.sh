#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Fails when a translation lacks a text of the program's own, or still holds one that the program
# no longer has: lupdate, run over the sources into a copy of each .ts file, finds the first
# unfinished and marks the second vanished. Fails too when a translation has other placeholders
# than its text (one dropped, added or renumbered), which would leave a value out of the sentence
# or put another in its place. The .ts files themselves are left as they are.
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
    # Each message's source comes before its translation; either may run over several lines.
    if ! awk -v ts="$(basename "$ts")" '
        function placeholders(text,    found, sorted, count, i, j, swap) {
            count = 0
            while (match(text, /%L?[0-9]+/)) {
                found[++count] = substr(text, RSTART, RLENGTH)
                text = substr(text, RSTART + RLENGTH)
            }
            for (i = 2; i <= count; ++i)
                for (j = i; j > 1 && found[j - 1] > found[j]; --j) {
                    swap = found[j]; found[j] = found[j - 1]; found[j - 1] = swap
                }
            sorted = ""
            for (i = 1; i <= count; ++i)
                if (i == 1 || found[i] != found[i - 1])
                    sorted = sorted (sorted == "" ? "" : " ") found[i]
            return sorted == "" ? "none" : sorted
        }
        /<source>/ { source = ""; in_source = 1 }
        in_source {
            source = source (source == "" ? "" : "\n") $0
            if (/<\/source>/) {
                in_source = 0
                sub(/^ *<source>/, "", source)
                sub(/<\/source>$/, "", source)
            }
        }
        /<translation type="(unfinished|vanished|obsolete)"/ || /<translation><\/translation>/ {
            state = /vanished|obsolete/ ? "no longer in the program" : "not translated"
            print ts ": " state ": " source
            found = 1
            next
        }
        /<translation>/ { translation = ""; in_translation = 1 }
        in_translation {
            translation = translation (translation == "" ? "" : "\n") $0
            if (/<\/translation>/) {
                in_translation = 0
                if (placeholders(source) != placeholders(translation)) {
                    print ts ": placeholders " placeholders(translation) " where the text has " \
                        placeholders(source) ": " source
                    found = 1
                }
            }
        }
        END { exit found }' "$copy"; then
        status=1
    fi
done
[ $status -eq 0 ] ||
    echo "Run: cmake --build build --target update_translations, then translate, keeping each text's placeholders." >&2
exit $status
