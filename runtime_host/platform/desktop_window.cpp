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
    //: The program's last words where the window system has no desktop, as Windows with no
    //: window station. %1 is the program's name.
    const QString line = QCoreApplication::translate(
        "DisplayConnection",
        "%1: cannot open a window: the window system has no desktop to show it on.");
    std::fputs(qPrintable(line.arg(program) + u'\n'), stderr);
    std::fflush(stderr);
    std::_Exit(1); // at once: Qt would go on with no window, and nothing is yet to be saved
}
