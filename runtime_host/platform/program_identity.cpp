// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "platform/program_identity.h"

#include <QGuiApplication>

// PROGRAM_VERSION and PROGRAM_ID come from the build, which sets them once for the program,
// its desktop entry, its metainfo and its package.
void identifyProgram()
{
    QCoreApplication::setApplicationName("rocket-launcher");
    QCoreApplication::setApplicationVersion(PROGRAM_VERSION);
    // Where the window system asks (Wayland's app id), it ties the window to the desktop entry.
    QGuiApplication::setDesktopFileName(PROGRAM_ID);
}
