// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "platform/desktop_window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

void endUnlessOnADesktop(const QWidget& window)
{
    const QWindow* shown = window.windowHandle();
    if (shown && shown->handle())
        return;
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    std::fputs(qPrintable(QStringLiteral("%1: cannot open a window: the window system has no "
                                         "desktop to show it on.\n")
                              .arg(program)),
               stderr);
    std::fflush(stderr);
    std::_Exit(1); // at once: Qt would go on with no window, and nothing is yet to be saved
}
