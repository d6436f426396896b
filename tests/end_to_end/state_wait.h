// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

// How long a test waits for a state it expects of the program, in milliseconds: some ten times
// what the slowest build and machine that run the suite take (sanitized, on two loaded cores, or
// under qemu), so that only a program that never gets there fails. Each wait says what it waited
// for.
inline constexpr int stateWaitMs = 60000;

// What "at once" allows a program that a person waits for, such as its end after Quit, in
// milliseconds: a second, as a person notices a wait. A sanitized program takes longer to start,
// and as it ends the leak check scans all its memory: there, on a loaded machine, up to two seconds
// were seen.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int atOnceMs = 4000;
#else
inline constexpr int atOnceMs = 1000;
#endif
