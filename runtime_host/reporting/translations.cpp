// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "reporting/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <string>

Translations::Translations()
{
    // A language with no catalogue, English among them, keeps the texts as they are written.
    const QLocale language;
    static_cast<void>(qt.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    static_cast<void>(program.load(language, QCoreApplication::applicationName(),
                                   QStringLiteral("_"), QStringLiteral(":/i18n")));
    if (QCoreApplication::instance())
        install();
}

void Translations::install()
{
    if (!qt.isEmpty())
        QCoreApplication::installTranslator(&qt);
    if (!program.isEmpty())
        QCoreApplication::installTranslator(&program);
}

QString translatedFormText(std::string_view formName, std::string_view text)
{
    return QCoreApplication::translate(std::string(formName).c_str(), std::string(text).c_str());
}
