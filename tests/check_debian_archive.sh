#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# debian_archive (scripts/packages.sh) reads the archive from a machine's apt sources: one-line
# and deb822, options, several suites and addresses to a source, and a deb822 source turned off.
# Each machine is a mount namespace of its own with its sources and os-release put in place.
# Usage: check_debian_archive.sh PACKAGES_SH
set -uo pipefail
packages=$(realpath "$1")
status=0

# archive_of SUITE_SUFFIX FILE=CONTENT...: what debian_archive prints, and its status.
archive_of() {
    local suffix=$1
    shift
    local machine
    machine=$(mktemp -d)
    mkdir -p "$machine/apt/sources.list.d"
    echo "VERSION_CODENAME=bookworm" >"$machine/os-release"
    for source in "$@"; do
        printf '%s' "${source#*=}" >"$machine/apt/${source%%=*}"
    done
    # A user namespace of its own: its mounts are slaves of the machine's and never reach it, and
    # the propagation is left as it is, which a chroot requires.
    # shellcheck disable=SC2016 # expanded inside the namespace
    unshare --mount --map-root-user --propagation unchanged bash -c '
        mount --bind "$1/apt" /etc/apt && mount --bind "$1/os-release" /etc/os-release &&
            . "$2" && debian_archive $3' _ "$machine" "$packages" "$suffix" 2>/dev/null
    local found=$?
    rm -rf "$machine"
    return $found
}

expect() {
    local what=$1 expected=$2
    shift 2
    local found
    if found=$(archive_of "$@"); then :; else found="(status $?)"; fi
    if [ "$found" = "$expected" ]; then
        echo "ok   $what: $found"
    else
        echo "FAIL $what: $found, not $expected"
        status=1
    fi
}

expect "a one-line source" file:///srv/debian "" \
    "sources.list=deb [arch=amd64 signed-by=/k.gpg] file:///srv/debian/ bookworm main
"
expect "its security updates" file:///srv/security "security" \
    "sources.list=# deb file:///srv/old bookworm-security main
deb file:///srv/debian bookworm main
deb file:///srv/security bookworm-security main
"
expect "a deb822 source of several suites" file:///srv/debian "" \
    "sources.list.d/debian.sources=Types: deb
URIs: file:///srv/debian/
Suites: bookworm-updates bookworm
Components: main
"
expect "a deb822 source turned off, then one that is on" file:///srv/on "" \
    "sources.list.d/debian.sources=Types: deb
URIs: file:///srv/off
Suites: bookworm
Enabled: no

Types: deb
URIs: file:///srv/on
Suites: bookworm
Enabled: yes
"
expect "the security suite of a deb822 source" file:///srv/security "security" \
    "sources.list.d/debian.sources=Types: deb
URIs: file:///srv/debian
Suites: bookworm

Types: deb
URIs: file:///srv/security
Suites: bookworm-security
"
expect "no source of the suite" "(status 1)" "security" \
    "sources.list=deb file:///srv/debian bookworm main
"
expect "only a source turned off" "(status 1)" "" \
    "sources.list.d/debian.sources=Types: deb
URIs: file:///srv/off
Suites: bookworm
Enabled: No
"
exit $status
