// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "platform/end_at_once.h"

// Qt takes its windows down on Windows as it should: the program ends the usual way.
void endAtOnceWhereTakingWindowsDownIsUnsafe(int /*status*/) {}
