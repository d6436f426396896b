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

// Ends the connection once the program's own objects are gone, and gives the status to return
// from main. On Wayland the process ends here: Qt's disconnection can wait there forever.
int disconnectFromTheDisplay(std::unique_ptr<QApplication> application, int status);
