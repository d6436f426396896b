// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Where the window system has no desktop to show the window on, as Windows with no window
// station or wine with no X display, Qt makes no window for it and goes on, showing nothing, for
// ever. This ends the program then, as when no display can be reached: with status 1 and one line
// that says why. A window shown on a desktop returns at once.
void endUnlessOnADesktop(const QWidget& window);
