// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

// The launcher's window in plain Qt, as a program of its own: start-up is measured against it.

#include "bare_form.h"
#include "platform/end_at_once.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareForm form;
    QObject::connect(form.quit, &QPushButton::clicked, &app, &QApplication::quit);
    form.window.show();
    form.start->setFocus(Qt::TabFocusReason);
    const int status = QApplication::exec();
    // As the launcher ends: on Wayland Qt can hang as it disconnects.
    endAtOnceWhereTakingWindowsDownIsUnsafe(status);
    return status;
}
