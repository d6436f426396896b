// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Where Form1's flight starts and where it ends, in twips from the top of the window: the
// procedures fly by them, and the tests and benchmarks take them from here.
inline constexpr float launchPosition = 3000;
inline constexpr float topLimit = -5000; // the flight ends once the rocket's top has passed it
