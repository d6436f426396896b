# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Installs the Debian packages a command needs; sourced by the scripts beside it.
# As root it installs them; otherwise it prints the line that would, and stops. The lists below
# name everything the commands use, so nothing merely recommended is installed: that would more
# than double what is fetched (diffoscope alone recommends R, Java and Android's tools).

require_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if [ "$(id -u)" -ne 0 ]; then
        echo "These Debian packages are missing. Install them with:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}" >&2
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
        >/dev/null
}

# What building the program takes; qt6-tools-dev has the CMake side of lupdate and lrelease,
# qt6-l10n-tools the tools themselves.
build_packages=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools pkg-config libxcb1-dev
    fonts-dejavu-core)

# What building its Debian package takes besides: dpkg-shlibdeps works out the dependencies, and
# CPack asks file which of the files are programs.
package_packages=(dpkg-dev file)

# What the tests take besides: an X server of their own, the tools that drive and read it and a
# clipboard, the desktop's own validators and an SVG renderer for the installed files, Qt's own
# translations, and the packaging;
test_packages=(xvfb xauth xdotool xclip x11-utils desktop-file-utils appstream librsvg2-bin
    qt6-translations-l10n "${package_packages[@]}"
    # what checks the package: lintian, hardening-check, git to clone the repository for the
    # reproducibility test and diffoscope to tell what differs;
    lintian devscripts git diffoscope-minimal
    # a session bus, the accessibility bus and registry, pyatspi and a window manager, to read the
    # window as a screen reader does.
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi openbox
    # a Wayland desktop (weston) with Qt's platform plugin for it;
    weston qt6-wayland
    # a screen reader that speaks to a speech server, and the locales it speaks in.
    orca speech-dispatcher locales)

# Configures and builds into the given directory (build/ unless told), with any further CMake
# options given; warnings as errors where CI runs it.
build_program() {
    local directory=${1:-build}
    local options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
    [ -n "${CI:-}" ] && options+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
    cmake -S . -B "$directory" "${options[@]}" "${@:2}" >/dev/null
    cmake --build "$directory"
}

# Prints the URL of the Debian archive that this machine's apt installs from: the one that
# serves its release (bookworm on Debian 12) or, given "security", its security updates
# (bookworm-security). Read from the machine's own sources, deb822 (*.sources) or one-line
# (sources.list, *.list), so that a mirror, a proxy or a snapshot the machine uses is used here
# too. APT_MACHINE_ROOT names another machine's files to read in place of this one's, for the test.
debian_archive() {
    local machine=${APT_MACHINE_ROOT:-}
    local suite
    suite=$(. "$machine/etc/os-release" && echo "$VERSION_CODENAME")${1:+-$1}
    local sources=("$machine"/etc/apt/sources.list "$machine"/etc/apt/sources.list.d/*.list
        "$machine"/etc/apt/sources.list.d/*.sources)
    local url
    # Each source as "suite URL", one line per pair; the first that serves the suite wins.
    url=$(
        for file in "${sources[@]}"; do
            [ -f "$file" ] || continue
            case $file in
            *.sources) awk 'BEGIN { RS = ""; FS = "\n" }
                {
                    delete field; name = ""
                    for (i = 1; i <= NF; i++) {
                        if ($i ~ /^#/) continue
                        if ($i ~ /^[ \t]/) { field[name] = field[name] " " $i; continue }
                        colon = index($i, ":")
                        name = tolower(substr($i, 1, colon - 1))
                        field[name] = substr($i, colon + 1)
                    }
                    if (field["enabled"] ~ /[Nn][Oo]/) next
                    uris = split(field["uris"], uri, /[ \t]+/)
                    suites = split(field["suites"], suites_of, /[ \t]+/)
                    for (u = 1; u <= uris; u++)
                        for (s = 1; s <= suites; s++)
                            if (uri[u] != "" && suites_of[s] != "") print suites_of[s], uri[u]
                }' "$file" ;;
            *) sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" |
                awk '$1 == "deb" || $1 == "deb-src" { print $3, $2 }' ;;
            esac
        done | awk -v suite="$suite" '$1 == suite { print $2; exit }'
    )
    if [ -z "$url" ]; then
        echo "No apt source of this machine serves $suite: see /etc/apt/sources.list.d." >&2
        return 1
    fi
    echo "${url%/}"
}
