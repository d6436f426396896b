// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Where the window system makes taking the windows down unsafe, as Qt 6.4's Wayland client does
// (it can abort as it takes a window down, and hang as it disconnects), this ends the process at
// once with the status given, its windows still up for the window system to clear away.
// Elsewhere it returns, and the program takes its windows down as usual. Each platform's answer
// is a file of its own, end_at_once_<platform>.cpp.
void endAtOnceWhereTakingWindowsDownIsUnsafe(int status);
