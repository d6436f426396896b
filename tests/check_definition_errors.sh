#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# A form's definition that breaks a check stops the build with an error that names the rule and
# the control, or the pair of controls, that break it; the sound form builds.
# Usage: check_definition_errors.sh COMPILER INCLUDE_DIR SOURCE
set -u
compiler=$1 include=$2 source=$3
status=0

compile() {
    "$compiler" -std=c++20 -fsyntax-only -I "$include" -DBROKEN="$1" -x c++ "$source" 2>&1
}

if ! errors=$(compile 0); then
    echo "FAIL the sound form does not build:"
    echo "$errors"
    status=1
fi
while IFS='|' read -r broken rule names; do
    errors=$(compile "$broken")
    shown=$(grep -o "call to non-.constexpr. function .*" <<<"$errors")
    if grep -q "$rule" <<<"$shown" && grep -q "$names" <<<"$shown"; then
        echo "ok   form $broken: $shown"
    else
        echo "FAIL form $broken: no error of $rule naming $names:"
        echo "$errors"
        status=1
    fi
done <<'CASES'
1|liesOutsideTheClientArea|{"cmdGo"}
2|shareATabIndex|{"lblTitle"}.*{"cmdStop"}
3|namesNoControl|{"imgMoon"}
CASES
exit $status
