// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

#include <memory>

// The application, connected to the window system. Where Qt can reach no display it aborts, with
// a core and the advice to reinstall; this ends the program instead, with status 1 and one line
// that names the displays it tried. A display that answers is waited for however slow it is; one
// that takes the connection and answers nothing is told of on standard error after 3 seconds, and
// ends the program after 30. What Qt says while it connects is passed on once it has.
std::unique_ptr<QApplication> connectToTheDisplay(int& argc, char** argv);
