// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "numbers/number_conversion.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// A decimal digit of any script, as Unicode gives its value: a digit reads the same in every
// locale, whatever the locale writes itself. -1 for anything else.
int digitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    return c.category() == QChar::Number_DecimalDigit ? c.digitValue() : -1;
}

// Marks that right-to-left locales write around a sign, so that it stands on the number's side.
bool isDirectionMark(QChar c)
{
    return c == u'\u200E' || c == u'\u200F' || c == u'\u061C';
}

// How a text may write a number: besides '.', the locale's decimal point, and the separator, if
// any, that groups the digits before it. A point that groups digits is no decimal point.
struct Notation
{
    QStringView decimalPoint;
    QStringView groupSeparator = {}; // empty: the digits are not grouped
};

// The characters that a person types for the separator: the narrow no-break space some locales
// group with cannot be told from a space or a no-break space on the screen, nor a typographic
// apostrophe from a typewriter's.
bool separatesGroups(QChar c, QStringView separator)
{
    if (separator.size() != 1)
        return false;
    const QChar written = separator[0];
    if (written.category() == QChar::Separator_Space)
        return c == u' ' || c == u'\u00A0' || c == u'\u202F';
    if (written == u'\u2019')
        return c == u'\u2019' || c == u'\'';
    return c == written;
}

// Rewrites a text written in the notation in the syntax std::from_chars reads ("-12.5e3"); empty
// if the text is not a number in it. Its digits may be of any one script.
std::string toPlainSyntax(QStringView text, const Notation& notation)
{
    std::string plain;
    plain.reserve(static_cast<std::size_t>(text.size()));
    qsizetype at = 0;
    char16_t zero = 0; // of the script of the text's digits, once one is found
    bool mixedScripts = false;
    const auto appendDigits = [&] {
        const qsizetype first = at;
        for (int value = 0; at < text.size() && (value = digitValue(text[at])) >= 0; ++at) {
            const auto ofThisScript = static_cast<char16_t>(text[at].unicode() - value);
            if (zero == 0)
                zero = ofThisScript;
            mixedScripts |= ofThisScript != zero;
            plain.push_back(static_cast<char>('0' + value));
        }
        return at - first;
    };
    const auto skip = [&](QStringView piece) {
        // Mostly one character, compared as one: the flight converts the speed at every step.
        const bool found = piece.size() == 1
                               ? at < text.size() && text[at] == piece[0]
                               : !piece.isEmpty() && text.sliced(at).startsWith(piece);
        if (!found)
            return false;
        at += piece.size();
        return true;
    };
    const auto skipGroupSeparator = [&] {
        if (notation.groupSeparator.size() != 1)
            return skip(notation.groupSeparator);
        if (at == text.size() || !separatesGroups(text[at], notation.groupSeparator))
            return false;
        ++at;
        return true;
    };

    if (isDirectionMark(text[at]))
        ++at;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-' || text[at] == u'\u2212')) {
        if (text[at] != u'+')
            plain.push_back('-');
        ++at;
        if (at < text.size() && isDirectionMark(text[at]))
            ++at;
    }
    qsizetype mantissaDigits = appendDigits();
    if (!notation.groupSeparator.isEmpty()) {
        // A first group of one to three digits, as a grouped number never starts with a zero,
        // then at least one more of exactly three.
        if (mantissaDigits == 0 || mantissaDigits > 3 || digitValue(text[at - mantissaDigits]) == 0)
            return {};
        int groups = 0;
        for (; skipGroupSeparator(); ++groups)
            if (appendDigits() != 3)
                return {};
        if (groups == 0)
            return {};
    }
    const bool pointIsDecimal =
        notation.groupSeparator.size() != 1 || notation.groupSeparator[0] != u'.';
    if ((pointIsDecimal && skip(u".")) || skip(notation.decimalPoint)) {
        plain.push_back('.');
        mantissaDigits += appendDigits();
    }
    if (mantissaDigits == 0)
        return {};

    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        plain.push_back('e');
        ++at;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-' || text[at] == u'\u2212')) {
            plain.push_back(text[at] == u'+' ? '+' : '-');
            ++at;
        }
        if (appendDigits() == 0)
            return {};
    }
    return at == text.size() && !mixedScripts ? plain : std::string{};
}

bool containsGroupSeparator(QStringView text, QStringView separator)
{
    if (separator.size() != 1)
        return text.contains(separator);
    return std::ranges::any_of(text,
                               [separator](QChar c) { return separatesGroups(c, separator); });
}

} // namespace

ParsedNumber parseNumber(QStringView text, QStringView localeDecimalPoint,
                         QStringView localeGroupSeparator)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {.error = NumberError::Empty};

    std::string plain = toPlainSyntax(trimmed, {.decimalPoint = localeDecimalPoint});
    if (!localeGroupSeparator.isEmpty() && localeGroupSeparator != localeDecimalPoint &&
        containsGroupSeparator(trimmed, localeGroupSeparator)) {
        std::string grouped = toPlainSyntax(
            trimmed, {.decimalPoint = localeDecimalPoint, .groupSeparator = localeGroupSeparator});
        if (!grouped.empty() && !plain.empty())
            return {.error = NumberError::Ambiguous};
        if (!grouped.empty())
            plain = std::move(grouped);
    }
    if (plain.empty())
        return {.error = NumberError::NotANumber};

    ParsedNumber parsed;
    const auto [end, status] =
        std::from_chars(plain.data(), plain.data() + plain.size(), parsed.value);
    if (status == std::errc::result_out_of_range)
        return {.error = NumberError::OutOfRange};
    if (status != std::errc{} || end != plain.data() + plain.size())
        return {.error = NumberError::NotANumber};
    return parsed;
}

ParsedNumber readNumber(const QString& text)
{
    // The point is a decimal point in every locale. Where it groups digits as well, a grouped text
    // is read as the locale reads it, and one that reads both ways is refused. A separator that
    // is never a decimal point (a space, an apostrophe, the Arabic thousands separator) is read
    // wherever the locale groups with it; the comma is not, as where it is the decimal point a
    // person who writes "1,5" means one and a half. The locale's grouping is asked for only when
    // the text has more than ASCII digits and signs: a flight converts at every step.
    const QLocale locale;
    const QString decimalPoint = locale.decimalPoint();
    const bool plainDigits = std::ranges::all_of(text, [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'-' || c == u'+' || c == u'e' || c == u'E';
    });
    const QString groupSeparator = plainDigits ? QString() : locale.groupSeparator();
    const bool readsGroups =
        groupSeparator != u"," && (groupSeparator != u"." || text.contains(u'.'));
    return parseNumber(text, decimalPoint, readsGroups ? QStringView(groupSeparator) : u"");
}
