// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Tells Qt who the program is, before the window opens: the name and version it reports, and
// the desktop entry that an installed copy is known by.
void identifyProgram();
