// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QTranslator>

// The program's texts and Qt's own in the user's language, the default locale's, installed for as
// long as this lives: Qt's from its translations folder, the program's from its resources, named
// after the application. Built before the window, whose accessible names are translated then.
class Translations
{
public:
    Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    QTranslator qt;
    QTranslator program;
};
