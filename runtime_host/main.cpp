// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "display_connection.h"
#include "form1.h"
#include "form1_definition.h"
#include "host.h"
#include "program_identity.h"
#include "translations.h"

#include <utility>

int main(int argc, char* argv[])
{
    auto application = connectToTheDisplay(argc, argv);
    identifyProgram();
    int status = 0;
    {
        // cppcheck-suppress unreadVariable ; it keeps the translations installed for the window
        const Translations translations;

        Host host(form1Definition());
        // cppcheck-suppress unreadVariable ; it binds the procedures to the window for its lifetime
        const Form1 form1(host);
        host.show();
        status = QApplication::exec();
    }
    return disconnectFromTheDisplay(std::move(application), status);
}
