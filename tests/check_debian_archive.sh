#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# debian_archive (scripts/packages.sh) reads the archive from a machine's apt sources: one-line
# and deb822, options, several suites and addresses to a source, and a deb822 source turned off.
# Each machine is a folder of its own with its sources and os-release, read in place of this one's.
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
    mkdir -p "$machine/etc/apt/sources.list.d"
    echo "VERSION_CODENAME=bookworm" >"$machine/etc/os-release"
    for source in "$@"; do
        printf '%s' "${source#*=}" >"$machine/etc/apt/${source%%=*}"
    done
    # shellcheck disable=SC1090 # the script under test
    (. "$packages" && APT_MACHINE_ROOT=$machine debian_archive "$suffix") 2>/dev/null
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
