// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "form/controls.h"

class Host;

// The launcher window's event procedures, bound to its controls by the constructor.
class Form1
{
public:
    explicit Form1(Host& host);

private:
    void cmdStart_Click();
    void cmdLaunch_Click();
    void txtSpeed_Change();
    void cmdQuit_Click();

    Host& host;
    Label lblPrompt;
    TextBox txtSpeed;
    CommandButton cmdStart;
    CommandButton cmdLaunch;
    CommandButton cmdQuit;
    Image imgRocket;
};
