#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# The host's includes run one way: form/ builds on the other folders, and none of them includes
# anything of form/, so that each can be read, tested and changed without the form.
#   check_include_flow.sh RUNTIME_HOST_DIR
set -euo pipefail
cd "$1"
folders=()
for folder in */; do
    [ "$folder" = form/ ] || folders+=("$folder")
done
if backwards=$(grep -rn '#include "form/' --include='*.h' --include='*.cpp' -- "${folders[@]}"); then
    echo "includes of form/ from the folders it builds on:" >&2
    echo "$backwards" >&2
    exit 1
fi
