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

#include <QApplication>
#include <QWidget>

namespace {

// Named first: the translations are found by the program's name.
std::unique_ptr<Translations> inTheUsersLanguage()
{
    identifyProgram();
    return std::make_unique<Translations>();
}

} // namespace

// The translations come before the display, whose failures are told in the user's language, and
// are installed before the window, whose accessible names are translated as it is built.
Program::Program(int& argc, char** argv)
    : translations(inTheUsersLanguage()),
      display(std::make_unique<DisplayConnection>(argc, argv, translations->programsTexts()))
{
    translations->install();
}

Program::~Program() = default;

int Program::run(Host& host)
{
    host.show();
    endUnlessOnADesktop(host.window());
    display->waitForTheFirstFrameOf(*host.window().windowHandle());
    const int status = QApplication::exec();
    endAtOnceWhereTakingWindowsDownIsUnsafe(status);
    return status;
}
