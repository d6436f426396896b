// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

class DisplayConnection;
class Host;
class Translations;

// The host's start entry: the application connected to the window system, known to the desktop by
// the program's name and speaking the user's language, for as long as this lives. run() shows the
// host's form and dispatches its events until the program ends, and gives the exit status.
class Program
{
public:
    Program(int& argc, char** argv);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    int run(Host& host);

private:
    std::unique_ptr<Translations> translations; // goes after the application
    std::unique_ptr<DisplayConnection> display;
};
