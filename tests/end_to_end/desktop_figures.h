// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "launcher_screen.h"
#include "state_wait.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QTest>

#include <optional>

// Figures of the launcher on a desktop, seen from outside as a person sees it: printed beside the
// checks, never asserted, for they vary with the machine. Each works on a program on X11 or on
// Wayland alike.

// The time from the release of a button, which clicks it, to the program's end, read once it has
// ended. The release goes out while xdotool runs, a few tens of milliseconds from its start to
// its end: the time from its end is the figure, the time from its start an upper bound.
class ClickTimer
{
public:
    template <typename Release> explicit ClickTimer(Release release)
    {
        sinceStart.start();
        release();
        sinceSent.start();
    }

    qint64 afterSent() const { return sinceSent.elapsed(); }

    void report(const char* ending) const
    {
        qInfo("%s: the end %lld ms after the release was sent, %lld ms after xdotool started",
              ending, sinceSent.elapsed(), sinceStart.elapsed());
    }

private:
    QElapsedTimer sinceStart;
    QElapsedTimer sinceSent;
};

// The time from the program's start to the first screenshot that shows its whole first frame,
// the rocket on its pad; -1 if none does.
template <typename Program> qint64 millisecondsToFirstFrame(const Program& program)
{
    qint64 seenAt = -1;
    const bool seen = QTest::qWaitFor(
        [&] {
            const qint64 takenAt = program.millisecondsSinceStart();
            if (rocketTopIn(program.screenshot()) == rocketRowAtOpening)
                seenAt = takenAt;
            return seenAt >= 0;
        },
        stateWaitMs);
    return seen ? seenAt : -1;
}

// Flight steps a second at speed 0, where a step has nothing to repaint. A step at speed 0 leaves
// no trace, so the steps are counted on a flight at 2^-10 twips a step, which moves the picture a
// pixel every 15360 steps: its rows risen over a time give the steps taken. The speed and every
// top the flight passes, up to 4096 twips, are exact in single precision. The program must be on
// the first window; the flight it starts is left running. 0 if the rocket was not seen to rise.
template <typename Program> double stepsPerSecondAtSpeedZero(const Program& program)
{
    program.click(startButton);
    if (!QTest::qWaitFor([&] { return rocketTopIn(program.screenshot()) == launchPositionRow; },
                         stateWaitMs))
        return 0;
    program.key("ctrl+a");
    program.type("0.0009765625");
    program.click(launchButton);

    struct Sighting
    {
        int row;
        qint64 at; // milliseconds, the middle of the time the screenshot took
    };
    QElapsedTimer clock;
    clock.start();
    const auto sight = [&]() -> std::optional<Sighting> {
        const qint64 before = clock.elapsed();
        const std::optional<int> row = rocketTopIn(program.screenshot());
        if (!row)
            return std::nullopt;
        return Sighting{*row, (before + clock.elapsed()) / 2};
    };
    // From the first sighting in flight until the rocket nears the window's top, or for 2 s.
    std::optional<Sighting> first;
    if (!QTest::qWaitFor(
            [&] { return (first = sight()).has_value() && first->row < launchPositionRow; },
            stateWaitMs))
        return 0;
    Sighting last = *first;
    while (last.at - first->at < 2000) {
        const std::optional<Sighting> next = sight();
        if (!next || next->row < 0)
            break;
        last = *next;
        QTest::qWait(50);
    }
    if (last.at == first->at)
        return 0;
    constexpr double stepsPerPixel = 15 * 1024;
    return (first->row - last.row) * stepsPerPixel * 1000 / double(last.at - first->at);
}
