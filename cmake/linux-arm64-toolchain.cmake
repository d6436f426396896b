# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Cross-building for 64-bit Arm Linux on a Debian of another architecture, with Debian's cross
# compilers (crossbuild-essential-arm64) and the arm64 libraries installed beside the machine's own
# (multiarch: qt6-base-dev:arm64 and the rest). The tests run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(target aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER ${target}-g++)
# qemu-user from 8.0 on (Debian 13's): Qt starts programs with clone's CLONE_PIDFD, which 7.2
# (Debian 12's) refuses, so that the end-to-end tests could start none.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# pkg-config reads the arm64 libraries' files, not the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${target}/pkgconfig:/usr/share/pkgconfig)

# Qt's tools (moc, rcc, lupdate...) are the build machine's: Debian keeps their CMake files under
# its own multiarch directory.
execute_process(COMMAND dpkg-architecture --query DEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake)
