#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Cross-builds the program for arm64 on Debian 13 (trixie), runs its tests under qemu-user, and
# builds its Debian package: build-arm64/rocket-launcher_<version>_arm64.deb, with its debug
# package beside it. All in the Debian 13 leg's root (scripts/debian-root.sh), which holds both
# architectures: the build machine's cross compilers, Qt tools, X server and qemu, and arm64's Qt.
# Debian 13, whose C start files are marked for branch protection, as 12's are not: only there
# does the linker mark the program for it. The last commit is built there from nothing; the
# machine's own system is left as it is. The root is unpacked afresh for each run, in mount,
# process and network namespaces of its own, which end with it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
. scripts/debian-root.sh

require_what_roots_take arm64

tarball=$(debian13_root "${DEBIAN_ARCHIVE:-$(debian_archive)}")

root=$(mktemp -d "${TMPDIR:-/var/tmp}/arm64.XXXXXX")
trap 'rm -rf --one-file-system "$root"' EXIT
tar --extract --file "$tarball" --directory "$root"
# The last commit's files, and its time, which the build stamps everything with (the root has no
# git to ask).
mkdir "$root/src"
git archive HEAD | tar --extract --directory "$root/src"
source_date_epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}

# What runs in the root: the build, the tests CTest has for it, which it runs under qemu, and the
# package, with what its program must be.
build_test_and_package() {
    cd /src
    . scripts/packages.sh
    build_program build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/linux-arm64-toolchain.cmake
    ctest --test-dir build-arm64 --output-on-failure --parallel "$(nproc)"
    (cd build-arm64 && cpack -G DEB >/dev/null)

    local deb ddeb
    deb=$(echo build-arm64/rocket-launcher_*_arm64.deb)
    ddeb=$(echo build-arm64/rocket-launcher-dbgsym_*_arm64.ddeb)
    if [ "$(dpkg-deb --field "$deb" Architecture)" != arm64 ]; then
        echo "$deb is not for arm64" >&2
        return 1
    fi
    # lintian's one note on a debug package, that it cannot check without the source package
    # where its documentation link points, is no fault. As a user: as root it warns.
    runuser -u nobody -- lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
        --suppress-tags cannot-check-whether-usr-share-doc-symlink-points-to-foreign-package \
        "$deb" "$ddeb"

    local unpacked program
    unpacked=$(mktemp -d)
    dpkg-deb --extract "$deb" "$unpacked"
    program=$unpacked/usr/games/rocket-launcher
    if ! readelf --file-header "$program" | grep "Machine: *AArch64" >/dev/null ||
        ! readelf --notes "$program" | grep "AArch64 feature: BTI, PAC" >/dev/null; then
        echo "$deb holds no AArch64 program marked for branch protection:" >&2
        readelf --file-header --notes "$program" >&2
        return 1
    fi
    echo "$deb: an AArch64 program marked for branch protection (BTI, PAC)"
}

run_in_root "$root" "$(declare -f build_test_and_package); build_test_and_package" \
    SOURCE_DATE_EPOCH="$source_date_epoch"

mkdir -p build-arm64
rm -f build-arm64/rocket-launcher*_arm64.*deb
cp "$root"/src/build-arm64/rocket-launcher*_arm64.*deb build-arm64/
