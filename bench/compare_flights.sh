#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Counts, under callgrind, the instructions a step of the launcher's flight in two builds side by
# side, and of the bare Qt one-picture loop, on the offscreen platform, on an X server (Xvfb) and
# as a client of weston nested in it, at 100% and 200%, at speeds 15 and 1. The launcher is
# counted in Form1::cmdLaunch_Click() itself, the second of two flights; bare Qt in its timed
# flight. Each count runs on a display of its own, several at once. See bench/README.md.
#   bench/compare_flights.sh BEFORE_BUILD AFTER_BUILD     (build folders holding bench/flight_bench)
set -euo pipefail
before=$(realpath "$1")
after=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the command on a display of the platform's own: Xvfb, or weston nested in one.
on_display() {
    local platform=$1
    shift
    if [ "$platform" = offscreen ]; then
        QT_QPA_PLATFORM=offscreen "$@"
        return
    fi
    local display_number=$((200 + RANDOM % 800)) runtime
    runtime=$(mktemp -d)
    Xvfb ":$display_number" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
    local server=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display_number" ] && break; sleep 0.1; done
    local status=0
    if [ "$platform" = xcb ]; then
        DISPLAY=":$display_number" XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb "$@" || status=$?
    else
        printf '[input-method]\npath=\n[shell]\npanel-position=none\nstartup-animation=none\nanimation=none\n' \
            >"$runtime/weston.ini"
        DISPLAY=":$display_number" XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman \
            --socket=wayland-bench --config="$runtime/weston.ini" --idle-time=0 --width=800 --height=600 \
            >/dev/null 2>&1 &
        local compositor=$!
        for _ in $(seq 100); do [ -S "$runtime/wayland-bench" ] && break; sleep 0.1; done
        sleep 1
        env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-bench QT_QPA_PLATFORM=wayland "$@" ||
            status=$?
        kill $compositor
        wait $compositor || true
    fi
    kill $server
    wait $server || true
    rm -rf "$runtime"
    return $status
}

# Instructions a step: the launcher's second flight, or bare Qt's timed one.
count() {
    local platform=$1 scale=$2 speed=$3 build=$4 flight=$5 out=$6 dir
    dir=$(mktemp -d -p "$work")
    local toggle=('--toggle-collect=*measuredFlight*')
    [ "$flight" = form1 ] &&
        toggle=('--toggle-collect=Form1::cmdLaunch_Click()' '--dump-after=Form1::cmdLaunch_Click()')
    QT_SCALE_FACTOR=$scale on_display "$platform" valgrind --tool=callgrind --collect-atstart=no \
        --separate-threads=yes "${toggle[@]}" --callgrind-out-file="$dir/callgrind.%p" \
        "$build/bench/flight_bench" --speed "$speed" --only "$flight" >"$dir/log" 2>&1 || true
    local steps dump instructions
    steps=$(grep -o '[0-9]* steps in' "$dir/log" | cut -d' ' -f1)
    if [ "$flight" = form1 ]; then
        dump=$(ls "$dir"/callgrind.*.2-01)
    else
        dump=$(ls "$dir"/callgrind.*-01)
    fi
    instructions=$(awk '/^(summary|totals):/ { print $2; exit }' "$dump")
    echo $((instructions / steps)) >"$out"
}

cases=()
for platform in offscreen xcb wayland; do
    for scale in 1 2; do
        for speed in 15 1; do
            cases+=("$platform $scale $speed")
        done
    done
done

running=0
for each in "${cases[@]}"; do
    read -r platform scale speed <<<"$each"
    name="$platform-$scale-$speed"
    count "$platform" "$scale" "$speed" "$before" form1 "$work/$name.before" &
    count "$platform" "$scale" "$speed" "$after" form1 "$work/$name.after" &
    count "$platform" "$scale" "$speed" "$after" bare "$work/$name.bare" &
    running=$((running + 3))
    if [ $running -ge "${JOBS:-6}" ]; then
        wait
        running=0
    fi
done
wait

echo "instructions a step, callgrind; $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC')"
printf '%-10s %5s %5s %10s %10s %10s %8s %8s\n' platform scale speed before after "bare Qt" after/bef after/bare
for each in "${cases[@]}"; do
    read -r platform scale speed <<<"$each"
    name="$platform-$scale-$speed"
    b=$(cat "$work/$name.before") a=$(cat "$work/$name.after") r=$(cat "$work/$name.bare")
    printf '%-10s %4s%% %5s %10d %10d %10d %8.3f %8.3f\n' "$platform" $((scale * 100)) "$speed" "$b" "$a" "$r" \
        "$(echo "$a / $b" | bc -l)" "$(echo "$a / $r" | bc -l)"
done
