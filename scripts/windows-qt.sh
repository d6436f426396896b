# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Qt's base module for 64-bit Windows, cross-built from Debian's own source package of the Qt
# that the build machine has, so that its host tools (moc, rcc, uic, lrelease) match it; sourced
# by the scripts beside it, after packages.sh. The build is kept under ~/.cache, in a folder
# named after Qt's version and a digest of how it is built: a second build reuses it, and a
# change of either builds it afresh. The folder appears whole or not at all.

# What cross-building Qt takes: the source package's tools, the compilers, perl for Qt 6.4's
# syncqt, and the build machine's own Qt for its host tools.
qt_windows_packages=(dpkg-dev xz-utils perl cmake ninja-build g++-mingw-w64-x86-64-posix
    mingw-w64-x86-64-dev qt6-base-dev qt6-base-dev-tools)

# Core, Gui, Widgets and Test, with what they need bundled, and nothing the program does not use:
# no other module, no OpenGL, Vulkan, Direct2D, ICU or D-Bus, of the image formats only PNG and
# the ICO plugin, and none of the widgets and dialogs it never shows. Debian's repack drops the
# Wintab headers (so no tablet events) and its patches force a shared zstd (so none);
# -no-pkg-config keeps the build machine's libraries out.
qt_windows_configure=(-xplatform win32-g++ -qt-host-path /usr -release -shared
    -nomake tests -nomake examples -no-pkg-config -no-icu -no-zstd -no-opengl -no-dbus
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -no-libjpeg
    -no-feature-tabletevent -no-feature-vulkan -no-feature-gif -no-feature-jpeg
    -no-feature-direct2d -no-feature-directwrite3
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-printsupport
    -no-feature-concurrent -no-feature-pdf -no-feature-textodfwriter
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-graphicsview -no-feature-filedialog -no-feature-colordialog
    -no-feature-fontdialog -no-feature-wizard -no-feature-mdiarea -no-feature-calendarwidget
    -no-feature-datetimeedit -no-feature-fontcombobox -no-feature-columnview
    -no-feature-undoview -no-feature-splashscreen -no-feature-systemtrayicon
    -no-feature-keysequenceedit -no-feature-dial -no-feature-lcdnumber)

# Sets qt_windows_prefix to the folder of the Windows Qt, building it first if it is not there.
qt_for_windows() {
    local version toolchain key cache work
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    toolchain=$PWD/cmake/windows-x64-toolchain.cmake
    # Debian's revision of the source, with its patches, is part of the digest too.
    key=$( (printf '%s\n' "$version" "${qt_windows_configure[@]}"; cat "$toolchain") |
        sha256sum | cut -c1-12)
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/rocket-launcher
    qt_windows_prefix=$cache/qt-${version%%+*}-windows-x64-$key
    [ -d "$qt_windows_prefix" ] && return 0

    echo "Building Qt ${version%%+*} for Windows once, into $qt_windows_prefix" >&2
    # Debian's sources of the machine's Qt, from the archives the machine installs from, in a list
    # of this build's own (the machine's lists need have no deb-src); its own lists stay as they
    # are. A machine without security updates has its Qt from the release or its updates.
    local release archive security sources
    release=$(. /etc/os-release && echo "$VERSION_CODENAME")
    archive=$(debian_archive)
    local source="deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]"
    sources=("$source $archive $release main" "$source $archive $release-updates main")
    if security=$(debian_archive security 2>/dev/null); then
        sources+=("$source $security $release-security main")
    fi

    mkdir -p "$cache"
    work=$(mktemp -d "$cache/.building-XXXXXX")
    # shellcheck disable=SC2064 # the folder is known now, and must go whatever happens later
    trap "rm -rf '$work'" EXIT
    (
        set -euo pipefail
        cd "$work"
        mkdir -p apt/lists/partial
        printf '%s\n' "${sources[@]}" >apt/sources.list
        local apt=(-q -o "Dir::Etc::SourceList=$work/apt/sources.list"
            -o "Dir::Etc::SourceParts=/nonexistent" -o "Dir::State::Lists=$work/apt/lists"
            -o "APT::Sandbox::User=root")
        apt-get "${apt[@]}" update >log 2>&1
        apt-get "${apt[@]}" source --download-only "qt6-base=$version" >>log 2>&1
        dpkg-source -x qt6-base_*.dsc source >>log 2>&1

        mkdir build
        cd build
        # Installed with its final prefix into a staging root, then moved into place whole.
        ../source/configure -prefix "$qt_windows_prefix" "${qt_windows_configure[@]}" -- \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >>../log 2>&1
        cmake --build . >>../log 2>&1
        DESTDIR=$work/stage cmake --install . >>../log 2>&1
        # Whole or not at all; a build that ran beside this one may have put its own there first.
        mv -T "$work/stage$qt_windows_prefix" "$qt_windows_prefix" 2>/dev/null ||
            [ -d "$qt_windows_prefix" ]
    ) || {
        tail -n 40 "$work/log" >&2
        echo "Building Qt for Windows failed; the lines above end its log." >&2
        exit 1
    }
    rm -rf "$work"
    trap - EXIT
}

# What building and packing the program for Windows takes besides: Qt's translations, the
# compiler of Windows resources, zip and makensis.
windows_packages=(qt6-translations-l10n qt6-tools-dev qt6-l10n-tools binutils-mingw-w64-x86-64 zip
    nsis)

# What running the Windows tests takes besides the Linux tests' packages: wine, 64-bit, with its
# fonts, the fonts Qt's offscreen platform draws with, icoutils to read the program's icon, and
# the C library's German and French locales, from which wine takes the installer's language.
windows_test_packages=(wine wine64 fonts-wine fonts-dejavu-core icoutils locales-all)
