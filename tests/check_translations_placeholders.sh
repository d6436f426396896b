#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# The translation check against a translation with a placeholder dropped, added or renumbered: it
# fails on each and names the text, and passes the translation as it is.
#   check_translations_placeholders.sh LUPDATE GERMAN_TS_FILE -- SOURCE...
set -euo pipefail
check="$(dirname "$0")/check_translations.sh"
lupdate=$1
german=$2
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faulty="$work/$(basename "$german")"
text="The box %1 must hold a number, not %2."
translated="nicht %2\.</translation>"
declare -A faults=(
    [dropped]="nicht.</translation>"
    [added]="nicht %2 %3.</translation>"
    [renumbered]="nicht %3.</translation>"
)

status=0
if ! bash "$check" "$lupdate" "$german" -- "$@" >"$work/output" 2>&1; then
    echo "the translation as it is fails the check:" >&2
    cat "$work/output" >&2
    status=1
fi
for fault in "${!faults[@]}"; do
    sed "s|$translated|${faults[$fault]}|" "$german" >"$faulty"
    if cmp -s "$german" "$faulty"; then
        echo "$(basename "$german") no longer has the translation of \"$text\" to plant faults in" >&2
        exit 1
    fi
    if bash "$check" "$lupdate" "$faulty" -- "$@" >"$work/output" 2>&1 ||
        ! grep -qF "placeholders" "$work/output" || ! grep -qF "$text" "$work/output"; then
        echo "a placeholder $fault is not caught:" >&2
        cat "$work/output" >&2
        status=1
    else
        echo "caught, a placeholder $fault: $(grep -F placeholders "$work/output")"
    fi
done
exit $status
