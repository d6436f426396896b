#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Runs the README's test command and the sanitized suite on Debian 13 (trixie), with its Qt 6.8,
# inside a root of its own made with mmdebstrap from Debian's archive. The last commit is cloned
# into it and built there from nothing; the machine's own system is left as it is.
#
# The root, with every package the suite needs, is the arm64 leg's too (scripts/debian-root.sh):
# made once for both, kept as a tarball in ${ROCKET_LAUNCHER_CACHE:-/var/cache/rocket-launcher} and
# unpacked afresh for each run, so that no run sees what another left. The tarball's name holds a
# digest of everything it is made from (the archive, the suite, the package list and how
# mmdebstrap makes it): a change of any makes a new one. It is made anew once it is a week old, so
# that the root follows the archive's updates.
#
# Everything runs in mount, process and network namespaces of its own: the root's mounts and every
# process started in it end with the leg, whichever way it ends, and its X servers, whose sockets
# are named in the network's namespace, meet none of the machine's. The root needs no network:
# everything the suite installs is in it already.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
. scripts/debian-root.sh

require_what_roots_take "Debian 13"

# Debian's archive as this machine's apt reaches it, unless told another.
tarball=$(debian13_root "${DEBIAN_ARCHIVE:-$(debian_archive)}")

root=$(mktemp -d "${TMPDIR:-/var/tmp}/debian13.XXXXXX")
trap 'rm -rf --one-file-system "$root"' EXIT
tar --extract --file "$tarball" --directory "$root"
# The last commit, whichever branch holds it, or none.
git clone --quiet --no-hardlinks --no-checkout . "$root/src"
git -C "$root/src" fetch --quiet "$PWD" HEAD
git -C "$root/src" checkout --quiet --detach FETCH_HEAD

run_in_root "$root" "
    cd /src
    status=0
    scripts/test.sh || status=1
    scripts/test-sanitized.sh || status=1
    exit \$status"
