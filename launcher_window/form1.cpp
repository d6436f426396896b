// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "form1.h"

#include "flight_bounds.h"
#include "form/host.h"

Form1::Form1(Host& host)
    : host(host), lblPrompt(host.label("lblPrompt")), txtSpeed(host.textBox("txtSpeed")),
      cmdStart(host.commandButton("cmdStart")), cmdLaunch(host.commandButton("cmdLaunch")),
      cmdQuit(host.commandButton("cmdQuit")), imgRocket(host.image("imgRocket"))
{
    cmdStart.onClick([this] { cmdStart_Click(); });
    cmdLaunch.onClick([this] { cmdLaunch_Click(); });
    txtSpeed.onChange([this] { txtSpeed_Change(); });
    cmdQuit.onClick([this] { cmdQuit_Click(); });
}

void Form1::cmdStart_Click()
{
    imgRocket.setTop(launchPosition);
    lblPrompt.setCaption("Enter speed then press Launch");
    txtSpeed.setVisible(true);
    txtSpeed.setText("0"); // runs txtSpeed_Change when the text changes
    cmdLaunch.setEnabled(true);
    txtSpeed.setFocus();
}

// Flies the rocket up one speed's worth a step, reading speed and top afresh every step, since
// a procedure run from the event pump may have changed either.
void Form1::cmdLaunch_Click()
{
    do {
        const double speed = textToDouble(txtSpeed);
        imgRocket.setTop(double{imgRocket.top()} - speed);
        host.pumpEvents();
    } while (imgRocket.top() >= topLimit);
}

void Form1::txtSpeed_Change()
{
    cmdLaunch.setEnabled(true);
}

void Form1::cmdQuit_Click()
{
    host.end();
}
