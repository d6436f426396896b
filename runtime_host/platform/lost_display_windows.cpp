// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "platform/lost_display.h"

// Windows' desktop does not go away while the program runs.
bool saysTheDisplayIsLost(const QString& /*qtsWarning*/)
{
    return false;
}
