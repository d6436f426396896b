// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "program.h"

#include "form/host.h"
#include "platform/desktop_window.h"
#include "platform/display_connection.h"
#include "platform/end_at_once.h"
#include "platform/program_identity.h"
#include "reporting/translations.h"

Program::Program(int& argc, char** argv) : application(connectToTheDisplay(argc, argv))
{
    identifyProgram();
    // Before the window, whose accessible names are translated as it is built.
    translations = std::make_unique<Translations>();
}

Program::~Program() = default;

int Program::run(Host& host)
{
    host.show();
    endUnlessOnADesktop(host.window());
    const int status = QApplication::exec();
    endAtOnceWhereTakingWindowsDownIsUnsafe(status);
    return status;
}
