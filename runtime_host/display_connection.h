// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

#include <memory>

// The application, connected to the window system. Where Qt can reach no display it aborts, with
// a core and the advice to reinstall; this ends the program instead, with status 1 and one line
// that names the displays it tried. What Qt says while it connects is passed on once it has.
std::unique_ptr<QApplication> connectToTheDisplay(int& argc, char** argv);

// On Wayland, where Qt 6.4 can abort as it takes a window down and hang as it disconnects, this
// ends the process at once with the status given, its windows still up for the compositor to
// clear away. Elsewhere it returns, and the program takes its windows down as usual.
void endAtOnceOnWayland(int status);
