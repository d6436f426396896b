// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "form/host.h"
#include "form1.h"
#include "form1_definition.h"
#include "program.h"

int main(int argc, char* argv[])
{
    Program program(argc, argv);
    Host host(form1Definition());
    // cppcheck-suppress unreadVariable ; it binds the procedures to the window for its lifetime
    const Form1 form1(host);
    return program.run(host); // the window, then the application, then the translations go
}
