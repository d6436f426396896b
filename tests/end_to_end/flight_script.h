// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "launcher_screen.h"
#include "state_wait.h"

#include <QString>
#include <QTest>
#include <QtGlobal>

#include <optional>

// The steps of a flight from Start to its end as a person takes them and sees them, on X11 or on
// Wayland alike. Each waits for what the window should show and says whether it showed it,
// warning of what it did not.

// Start: the rocket on its launch position, the speed box shown.
template <typename Program> bool startShowsTheSpeedEntry(const Program& program)
{
    program.click(startButton);
    if (!QTest::qWaitFor([&] { return rocketTopIn(program.screenshot()) == launchPositionRow; },
                         stateWaitMs)) {
        qWarning("Start did not put the rocket on its launch position");
        return false;
    }
    if (!QTest::qWaitFor([&] { return speedBoxIsShown(program.screenshot()); }, stateWaitMs)) {
        qWarning("Start did not show the speed box");
        return false;
    }
    return true;
}

// A flight at a speed that sinks the rocket, slowly enough to watch: it is seen below its launch
// position, then lower still.
template <typename Program> bool rocketIsSeenSinking(const Program& program)
{
    std::optional<int> firstSeen;
    if (!QTest::qWaitFor(
            [&] {
                firstSeen = rocketTopIn(program.screenshot());
                return firstSeen.value_or(0) > launchPositionRow;
            },
            stateWaitMs)) {
        qWarning("the rocket was not seen to leave its launch position downwards");
        return false;
    }
    if (!QTest::qWaitFor([&] { return rocketTopIn(program.screenshot()).value_or(0) > *firstSeen; },
                         stateWaitMs)) {
        qWarning("the rocket was seen at row %d, and never lower", *firstSeen);
        return false;
    }
    return true;
}

// A speed typed into the box during the flight carries the rocket up and out of the window, and
// the flight ends, as only one upwards does.
template <typename Program> bool speedTypedInFlightFliesItOut(const Program& program)
{
    program.click(speedBox.center()); // a click on Launch takes the focus
    program.key("ctrl+a");
    program.type("1000");
    if (!QTest::qWaitFor([&] { return rocketColumnIsEmpty(program.screenshot()); }, stateWaitMs)) {
        qWarning("the rocket did not leave the window");
        return false;
    }
    if (!QTest::qWaitFor([&] { return program.idles(); }, stateWaitMs)) {
        qWarning("the flight did not end");
        return false;
    }
    return true;
}
