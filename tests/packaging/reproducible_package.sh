#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian packages twice, from two clones of the repository at two paths, one after the
# other, and compares them byte for byte: the same commit must give the same packages wherever and
# whenever it is built. Where they differ, diffoscope tells how. It builds the last commit, as a
# clone does; uncommitted changes are not in it. Given a Windows Qt as well, it builds and compares
# the Windows packages, the zip and the installer, instead; given also the Windows build that made
# them from this commit, it compares those with one clone's, built at another path, where the
# source has no uncommitted change.
set -euo pipefail
source=$1
windows_qt=${2:-}
built=${3:-}
if ! git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
    echo "$source is no git repository, so there is no commit to clone"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The builds take the time stamp from the last commit, as a builder who sets none gets it.
unset SOURCE_DATE_EPOCH

build_packages() {
    local tree=$work/$1
    git clone --quiet "$source" "$tree"
    if [ -n "$windows_qt" ]; then
        cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
            -DCMAKE_TOOLCHAIN_FILE="$tree/cmake/windows-x64-toolchain.cmake" \
            -DCMAKE_PREFIX_PATH="$windows_qt" -DQT_HOST_PATH=/usr \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
        cmake --build "$tree/build" --target windows-packages >/dev/null
        return
    fi
    # Only the program and what is installed with it: no tests, no benchmarks.
    cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
    cmake --build "$tree/build" --target rocket-launcher >/dev/null
    (cd "$tree/build" && cpack -G DEB >/dev/null)
}

started=$SECONDS
if [ -n "$built" ] && [ -z "$(git -C "$source" status --porcelain)" ]; then
    mkdir -p "$work/one"
    ln -s "$(realpath "$built")" "$work/one/build"
    echo "the first build is $built's own"
else
    build_packages one
fi
build_packages another/tree/at/a/longer/path
echo "built in $((SECONDS - started)) s"

# Every package the build made; none to compare would be no proof of anything.
patterns='./*.deb ./*.ddeb'
[ -n "$windows_qt" ] && patterns='./*.zip ./*-setup.exe'
# shellcheck disable=SC2086 # globbed in the build directory
packages=$(cd "$work/one/build" && ls $patterns) || {
    echo "the first build made no $patterns to compare" >&2
    exit 1
}
status=0
for package in $packages; do
    package=${package#./}
    first=$work/one/build/$package
    second=$work/another/tree/at/a/longer/path/build/$package
    if cmp --silent "$first" "$second"; then
        echo "identical: $(cd "$work/one/build" && sha256sum "$package")"
    else
        echo "differs: $package"
        diffoscope --text - "$first" "$second" | head -n 200 || true
        status=1
    fi
done
exit $status
