// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <map>

class Flight;
class XWindowPixels;

// What one flight did, counted event by event, and on X what reached the screen between steps.
struct FlightCensus
{
    int pumps = 0; // event-loop wake-ups while the flight ran: one a step
    int rocketMoves = 0;
    std::map<QString, int> paints; // paint events by control; the window's own under its name

    // Sampled from the X server at the start of every pump: the frame the previous step left.
    int placesChangedWhileVisible = 0;
    int shownAtOnce = 0; // the server held the new frame when the next step began
    int shownLate = 0;   // it had been sent, with Qt held up, but the server drew it a moment later
    int neverShown = 0;  // the band did not show the rocket at its place within 200 ms
};

// Flies once, counting; samples the X server's pixels through `pixels` when it is given.
FlightCensus takeCensus(Flight& flight, const XWindowPixels* pixels);
