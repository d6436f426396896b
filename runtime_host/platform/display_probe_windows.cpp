// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "platform/display_probe.h"

// Windows' desktop is the program's own session: there is no display far away to wait for.
struct DisplayProbe::Connection
{
};

DisplayProbe::DisplayProbe(const QString& /*platform*/) {}

DisplayProbe::~DisplayProbe() = default;

bool DisplayProbe::answersAgain()
{
    return false;
}

void DisplayProbe::cutOff() {}
