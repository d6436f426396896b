// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "reporting/quoted_text.h"

#include <QCoreApplication>

namespace {

// The translation context of the host's own texts.
class Messages
{
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

} // namespace

QString quotedForMessage(QStringView text)
{
    constexpr qsizetype longest = 40;
    constexpr qsizetype keptOfLong = longest - 1;

    QStringView shown = text;
    if (text.size() > longest) {
        shown = text.first(keptOfLong);
        if (shown.back().isHighSurrogate())
            shown.chop(1); // never split a character in two
    }
    QString visible;
    visible.reserve(shown.size() + 1);
    for (const QChar c : shown)
        visible += c.isPrint() || c.isSurrogate() ? c : QChar(QChar::ReplacementCharacter);
    if (shown.size() < text.size())
        visible += u'\u2026';
    //: Quotation marks around a text that was typed, in the language's own.
    return Messages::tr("“%1”", "quotation marks").arg(visible);
}
