// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <memory>

// A connection of the program's own to the display that one of Qt's platforms would open, made
// only to learn whether that display answers at all: one round trip (X's connection set-up, a
// Wayland roundtrip), waited for however long it takes. It stays open while this lives, so that an
// X server whose last client goes, and which then starts over, does not refuse Qt just as Qt
// connects, and so that later round trips tell whether the display still answers. Each window
// system's probe is a file of its own, display_probe_<system>.cpp.
class DisplayProbe
{
public:
    enum class Outcome {
        answered,       // or there is no display to wait for, as on offscreen or Windows
        cannotBeOpened, // there is nothing there, or it refused: Qt finds the same at once
    };

    explicit DisplayProbe(const QString& platform);
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    Outcome outcome() const { return result; }

    // One more round trip on a display that answered, for as long as it takes: false once the
    // connection is cut, by the display or by cutOff().
    bool answersAgain();
    // Ends a round trip under way, from any thread; the connection answers nothing more.
    void cutOff();

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
    Outcome result = Outcome::answered;
};
