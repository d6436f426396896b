# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Roots of a Debian release of their own, for the legs that build and test in one: sourced by
# scripts/test-debian13.sh and scripts/test-arm64.sh, after packages.sh.

# Making and entering a root takes root, and mmdebstrap (whose eatmydata hook asks
# dpkg-architecture, of dpkg-dev), git, and ip for the namespace's loopback. $1 names the root.
require_what_roots_take() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "Making and entering the $1 root takes root: run it as root." >&2
        exit 1
    fi
    require_packages mmdebstrap dpkg-dev git iproute2
}

# The tarball of a root that mmdebstrap makes of the packages named by the array $5 from the
# archive $3's suite $2, with the options of the array $4; its path is printed. It is kept in
# ${ROCKET_LAUNCHER_CACHE:-/var/cache/rocket-launcher} under a name $1-<digest>.tar, the digest of
# everything it is made from, so that a change of any makes a new one; and it is made anew once it
# is a week old, so that it follows the archive's updates. It is made under another name and
# renamed once whole, so that an interrupted run leaves no root to be taken for a whole one.
cached_root() {
    local name=$1 suite=$2 archive=$3
    local -n root_options=$4 root_packages=$5
    local recipe="$archive $suite ${root_packages[*]} ${root_options[*]}"
    local cache=${ROCKET_LAUNCHER_CACHE:-/var/cache/rocket-launcher}
    local tarball unfinished
    tarball=$cache/$name-$(sha256sum <<<"$recipe" | cut -c1-16).tar
    unfinished=$cache/unfinished-$name.tar
    mkdir -p "$cache"
    if [ -z "$(find "$tarball" -mtime -7 2>/dev/null)" ]; then
        echo "Making the $name root" >&2
        rm -f "$cache/$name"-*.tar "$unfinished"
        mmdebstrap --quiet "${root_options[@]}" --include="$(IFS=,; echo "${root_packages[*]}")" \
            "$suite" "$unfinished" "deb $archive $suite main" >&2
        mv "$unfinished" "$tarball"
    fi
    echo "$tarball"
}

# Runs the shell command $2 in the unpacked root $1, with the variables NAME=value that follow, in
# mount, process and network namespaces of its own: the root's mounts and every process started in
# it end with the command, whichever way it ends, and its X servers, whose sockets are named in the
# network's namespace, meet none of the machine's. There: /proc of the new process namespace, /sys
# read-only, the device nodes mmdebstrap made with terminals and shared memory of their own, and a
# /tmp of its own.
run_in_root() {
    # shellcheck disable=SC2016 # expanded inside the namespaces
    unshare --mount --propagation private --pid --net --fork --kill-child -- bash -euc '
        root=$1 command=$2
        shift 2
        ip link set lo up
        mount -t proc proc "$root/proc"
        mount -t sysfs -o ro sysfs "$root/sys"
        mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
        ln -sf pts/ptmx "$root/dev/ptmx"
        mount -t tmpfs tmpfs "$root/dev/shm"
        mount -t tmpfs tmpfs "$root/tmp"
        exec chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
            LANG=C.UTF-8 CI="${CI:-}" "$@" bash -euo pipefail -c "$command"
    ' root "$@"
}

# The tarball of the one Debian 13 (trixie) root of both legs, from the archive $1, made once for
# both: the suite's packages, a locale beside C for the tests that read numbers the German way, and
# for the arm64 leg arm64's side besides: the cross compilers, qemu-user, lintian, and arm64's Qt
# with its X11 platform and xcb's header.
debian13_root() {
    # shellcheck disable=SC2034 # cached_root reads both by name
    local packages=(ca-certificates procps locales "${build_packages[@]}" "${test_packages[@]}"
        crossbuild-essential-arm64 qemu-user lintian
        qt6-base-dev:arm64 qt6-tools-dev:arm64 qt6-qpa-plugins:arm64 libxcb1-dev:arm64)
    # dpkg syncs nothing to disk as it installs into the root being made, which is packed only once
    # whole (mmdebstrap's eatmydata hooks, which leave no eatmydata in it). Of qemu's emulators
    # only arm64's, which alone are a tenth of the root.
    # shellcheck disable=SC2016,SC2034,SC2054 # expanded by mmdebstrap; the comma separates architectures
    local options=(--variant=apt --architectures=amd64,arm64
        --hook-dir=/usr/share/mmdebstrap/hooks/eatmydata
        --dpkgopt='path-exclude=/usr/bin/qemu-*' --dpkgopt='path-include=/usr/bin/qemu-aarch64'
        --customize-hook='echo "de_DE.UTF-8 UTF-8" >>"$1/etc/locale.gen"'
        --customize-hook='chroot "$1" locale-gen >/dev/null')
    cached_root debian13 trixie "$1" options packages
}
