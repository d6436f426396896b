// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QTranslator>

#include <string_view>

// The program's texts and Qt's own in the user's language, the default locale's, for as long as
// this lives: Qt's from its translations folder, the program's from its resources, named after
// the application. Installed at once where the application is there, else by install() once it
// is; built before the window, whose accessible names are translated then.
class Translations
{
public:
    Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    void install();
    // For what is said before the application is there to translate it.
    const QTranslator& programsTexts() const { return program; }

private:
    QTranslator qt;
    QTranslator program;
};

// A text of a form's definition in the user's language: marked for translation with the form's
// name as its context, QT_TRANSLATE_NOOP("Form1", "Rocket").
QString translatedFormText(std::string_view formName, std::string_view text);
