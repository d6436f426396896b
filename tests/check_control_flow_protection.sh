#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Every object the program is linked from carries the processor's control flow protection: the
# program itself cannot show it on x86, whose C start files are unmarked and so leave the linked
# program unmarked whatever the build did.
# Usage: check_control_flow_protection.sh FEATURE OBJECT...   (FEATURE as readelf names it)
set -euo pipefail
feature=$1
shift
status=0
for object in "$@"; do
    if ! readelf --notes "$object" | grep -q "feature: $feature"; then
        echo "FAIL $object is not marked \"$feature\""
        status=1
    fi
done
[ $status -eq 0 ] && echo "ok   $# objects marked \"$feature\""
exit $status
