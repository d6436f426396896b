// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

#include <memory>

// The application, connected to the window system. Where Qt can reach no display it aborts, with
// a core and the advice to reinstall; this ends the program instead, with status 1 and one line
// that names the displays it tried; so it does for a display that takes the connection and never
// answers, once it has waited a few seconds. What Qt says while it connects is passed on once it
// has.
std::unique_ptr<QApplication> connectToTheDisplay(int& argc, char** argv);
