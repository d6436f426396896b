// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "number_conversion.h"

#include "failure.h"

#include <QLocale>

#include <charconv>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Rewrites an accepted text in the syntax std::from_chars reads ("-12.5e3"); empty if the text
// is not a number.
std::string toPlainSyntax(QStringView text, QStringView localeDecimalPoint)
{
    std::string plain;
    plain.reserve(static_cast<std::size_t>(text.size()));
    qsizetype at = 0;
    const auto appendDigits = [&] {
        const qsizetype first = at;
        while (at < text.size() && isDigit(text[at]))
            plain.push_back(static_cast<char>(text[at++].unicode()));
        return at - first;
    };

    if (text[at] == u'+' || text[at] == u'-') {
        if (text[at] == u'-')
            plain.push_back('-');
        ++at;
    }
    qsizetype mantissaDigits = appendDigits();
    const QStringView rest = text.sliced(at);
    const qsizetype pointLength = rest.startsWith(u'.')                        ? 1
                                  : !localeDecimalPoint.isEmpty() &&
                                            rest.startsWith(localeDecimalPoint) ? localeDecimalPoint.size()
                                                                                : 0;
    if (pointLength > 0) {
        plain.push_back('.');
        at += pointLength;
        mantissaDigits += appendDigits();
    }
    if (mantissaDigits == 0)
        return {};

    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        plain.push_back('e');
        ++at;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
            plain.push_back(static_cast<char>(text[at].unicode()));
            ++at;
        }
        if (appendDigits() == 0)
            return {};
    }
    return at == text.size() ? plain : std::string{};
}

} // namespace

ParsedNumber parseNumber(QStringView text, QStringView localeDecimalPoint)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {.error = NumberError::Empty};

    const std::string plain = toPlainSyntax(trimmed, localeDecimalPoint);
    if (plain.empty())
        return {.error = NumberError::NotANumber};

    ParsedNumber parsed;
    const auto [end, status] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed.value);
    if (status == std::errc::result_out_of_range)
        return {.error = NumberError::OutOfRange};
    if (status != std::errc{} || end != plain.data() + plain.size())
        return {.error = NumberError::NotANumber};
    return parsed;
}

double textToDouble(const QString& text, QAnyStringView quantity)
{
    const ParsedNumber parsed = parseNumber(text, QLocale().decimalPoint());
    if (!parsed.error)
        return parsed.value;

    const QString named = quantity.toString();
    switch (*parsed.error) {
    case NumberError::Empty:
        throw Failure(QStringLiteral("The %1 must be a number, but none was entered.").arg(named));
    case NumberError::NotANumber:
        throw Failure(QStringLiteral("The %1 must be a number, not %2.").arg(named, quotedForMessage(text)));
    case NumberError::OutOfRange:
        break;
    }
    throw Failure(QStringLiteral("The %1 %2 is too large or too small a number.")
                      .arg(named, quotedForMessage(text)));
}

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
    QString quoted;
    quoted.reserve(shown.size() + 3);
    quoted += u'\u201C';
    for (const QChar c : shown)
        quoted += c.isPrint() || c.isSurrogate() ? c : QChar(QChar::ReplacementCharacter);
    if (shown.size() < text.size())
        quoted += u'\u2026';
    quoted += u'\u201D';
    return quoted;
}
