// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "desktop_window.h"
#include "display_connection.h"
#include "end_at_once.h"
#include "form1.h"
#include "form1_definition.h"
#include "host.h"
#include "program_identity.h"
#include "translations.h"

int main(int argc, char* argv[])
{
    const auto application = connectToTheDisplay(argc, argv);
    identifyProgram();
    // cppcheck-suppress unreadVariable ; it keeps the translations installed for the window
    const Translations translations;

    Host host(form1Definition());
    // cppcheck-suppress unreadVariable ; it binds the procedures to the window for its lifetime
    const Form1 form1(host);
    host.show();
    endUnlessOnADesktop(host.window());
    const int status = QApplication::exec();
    endAtOnceWhereTakingWindowsDownIsUnsafe(status);
    return status; // the window, then the translations, then the application go
}
