// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QString;

// Whether a warning of Qt's is the one it gives as it finds the connection to its display gone,
// just before it ends the program. Each window system's answer is a file of its own,
// lost_display_<system>.cpp.
bool saysTheDisplayIsLost(const QString& qtsWarning);
