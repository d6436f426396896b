// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "reporting/quoted_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The translation context of the host's own texts.
class Messages
{
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// Unicode's abbreviation of a mark that shows nothing, or its code, for a message to show.
QString nameOfInvisible(char32_t c)
{
    static constexpr std::pair<char32_t, const char*> abbreviations[] = {
        {0x00AD, "SHY"},    {0x061C, "ALM"}, {0x180E, "MVS"}, {0x200B, "ZWSP"}, {0x200C, "ZWNJ"},
        {0x200D, "ZWJ"},    {0x200E, "LRM"}, {0x200F, "RLM"}, {0x2028, "LSEP"}, {0x2029, "PSEP"},
        {0x202A, "LRE"},    {0x202B, "RLE"}, {0x202C, "PDF"}, {0x202D, "LRO"},  {0x202E, "RLO"},
        {0x2060, "WJ"},     {0x2066, "LRI"}, {0x2067, "RLI"}, {0x2068, "FSI"},  {0x2069, "PDI"},
        {0xFEFF, "ZWNBSP"},
    };
    const auto* const known =
        std::ranges::find(abbreviations, c, &std::pair<char32_t, const char*>::first);
    const QString name =
        known != std::end(abbreviations)
            ? QString::fromLatin1(known->second)
            : QStringLiteral("U+%1").arg(QString::number(c, 16).toUpper(), 4, u'0');
    return u'\u27E8' + name + u'\u27E9';
}

// A character as a message shows it: a control character, as a tab or a line break pasted along
// with a number, as the replacement character; a mark that shows nothing, which may be what makes
// the text no number, by its name. A surrogate without its other half is such a mark too.
QString shownAs(char32_t c, QStringView written)
{
    if (QChar::category(c) == QChar::Other_Control)
        return QChar(QChar::ReplacementCharacter);
    if (!QChar::isPrint(c) || QChar::category(c) == QChar::Separator_Line ||
        QChar::category(c) == QChar::Separator_Paragraph)
        return nameOfInvisible(c);
    return written.toString();
}

} // namespace

QString quotedForMessage(QStringView text)
{
    // At most this many characters shown, the last of them an ellipsis if the text is cut.
    constexpr qsizetype longest = 40;

    QString visible;
    qsizetype fitsBeforeEllipsis = 0; // of what is shown, what stays if the text is cut
    qsizetype at = 0;
    while (at < text.size() && visible.size() <= longest) {
        const bool pair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const char32_t c =
            pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        const QStringView written = text.sliced(at, pair ? 2 : 1);
        visible += shownAs(c, written);
        at += written.size();
        if (visible.size() < longest)
            fitsBeforeEllipsis = visible.size();
    }
    if (visible.size() > longest || at < text.size()) {
        visible.truncate(fitsBeforeEllipsis);
        visible += u'\u2026';
    }
    //: Quotation marks around a text that was typed, in the language's own.
    return Messages::tr("“%1”", "quotation marks").arg(visible);
}
