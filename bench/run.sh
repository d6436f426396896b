#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Builds the program and its benchmarks, runs every benchmark and prints the figures: the flight
# against bare Qt on the offscreen platform and on an X server, instructions a step under
# callgrind, start-up, peak memory and idle CPU. See bench/README.md.
#   ROUNDS=15 bench/run.sh     (FIRST_DISPLAY=99: where the search for a free X display starts)
set -euo pipefail
cd "$(dirname "$0")/.."
bench=build/bench
rounds=${ROUNDS:-15}

# Instructions a step of one flight under callgrind, counted only inside the timed flight.
instructions_per_step() {
    local platform=$1 speed=$2 flight=$3 dir
    dir=$(mktemp -d)
    QT_QPA_PLATFORM=$platform valgrind --tool=callgrind --collect-atstart=no \
        --toggle-collect='*measuredFlight*' --callgrind-out-file="$dir/callgrind.%p" \
        "$bench/flight_bench" --speed "$speed" --only "$flight" >"$dir/log" 2>&1
    local steps instructions
    steps=$(grep -o '[0-9]* steps in' "$dir/log" | cut -d' ' -f1)
    instructions=$(awk '/^totals:/ { if ($2 > most) most = $2 } END { print most }' "$dir"/callgrind.*)
    rm -rf "$dir"
    echo $((instructions / steps))
}

callgrind_table() {
    local platform=$1 speed=15 form1 flight count
    form1=$(instructions_per_step "$platform" $speed form1)
    printf '  %-16s %6d instructions a step\n' Form1 "$form1"
    for flight in bare opaque reading window; do
        count=$(instructions_per_step "$platform" $speed $flight)
        name="bare Qt, $flight"
        [ $flight = bare ] && name="bare Qt"
        printf '  %-16s %6d instructions a step; Form1 / this: %.3fx\n' "$name" "$count" \
            "$(echo "$count / $form1" | bc -l)"
    done
}

# Instructions of the main thread from the start to the first frame it flushes to the screen.
instructions_to_first_frame() {
    local program=$1 dir pid
    dir=$(mktemp -d)
    QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --separate-threads=yes --dump-after='QBackingStore::flush*' \
        --callgrind-out-file="$dir/callgrind.%p" "$program" >"$dir/log" 2>&1 &
    pid=$!
    for _ in $(seq 600); do
        compgen -G "$dir/callgrind.*.1-01" >/dev/null && break
        sleep 0.1
    done
    kill "$pid" && wait "$pid" || true
    awk '/^totals:/ { print $2 }' "$dir"/callgrind.*.1-01
    rm -rf "$dir"
}

if [ "${1:-}" = --on-x ]; then
    echo "== the flight on xcb (display $DISPLAY)"
    for speed in 2 15; do
        QT_QPA_PLATFORM=xcb "$bench/flight_bench" --speed $speed --rounds "$rounds" --idle $([ $speed = 15 ] && echo 5 || echo 0)
    done
    echo
    echo "== callgrind on xcb, one flight at 15 twips a step"
    callgrind_table xcb
    echo
    echo "== callgrind on xcb, instructions to the first frame"
    launcher=$(instructions_to_first_frame build/rocket-launcher)
    bare=$(instructions_to_first_frame "$bench/bare_window")
    printf '  %-16s %10d\n  %-16s %10d; rocket-launcher / this: %.3fx\n' rocket-launcher "$launcher" \
        bare_window "$bare" "$(echo "$launcher / $bare" | bc -l)"
    echo
    echo "== start-up, memory and idle on xcb"
    QT_QPA_PLATFORM=xcb "$bench/startup_bench" --rounds "$rounds" build/rocket-launcher "$bench/bare_window"
    exit 0
fi

# Qt wants a runtime directory of its own; a fresh one keeps its warning out of the figures.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

. scripts/packages.sh
require_packages "${build_packages[@]}" xvfb xauth xdotool valgrind bc
build_program >/dev/null
cmake --build build --target benchmarks >/dev/null

echo "machine: $(nproc) processors,$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2), load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo
echo "== the flight offscreen"
for speed in 2 15; do
    QT_QPA_PLATFORM=offscreen "$bench/flight_bench" --speed $speed --rounds "$rounds" --idle 0
done
echo
echo "== callgrind offscreen, one flight at 15 twips a step"
callgrind_table offscreen
echo
# -noreset: otherwise every program that starts waits for the server to reset after the last.
xvfb-run -a -n "${FIRST_DISPLAY:-99}" -s "-screen 0 1280x1024x24 -noreset" "$0" --on-x
