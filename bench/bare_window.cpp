// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

// The launcher's window in plain Qt, as a program of its own: start-up is measured against it.

#include "bare_form.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareForm form;
    QObject::connect(form.quit, &QPushButton::clicked, &app, &QApplication::quit);
    form.window.show();
    form.start->setFocus(Qt::TabFocusReason);
    return QApplication::exec();
}
