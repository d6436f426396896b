// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "numbers/number_conversion.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <utility>

namespace {

// A decimal digit of any script, as Unicode gives its value: a digit reads the same in every
// locale, whatever the locale writes itself. -1 for anything else.
int digitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    return c.category() == QChar::Number_DecimalDigit ? c.digitValue() : -1;
}

// Marks that right-to-left locales write around a sign, so that it stands on the number's side,
// and after a number, so that what follows it does not.
bool isDirectionMark(QChar c)
{
    return c == u'\u200E' || c == u'\u200F' || c == u'\u061C';
}

// The full-width, half-width and small forms of a character, which an input method types in
// place of the usual ones. Not the other compatibility forms: "10²" folded would be 102.
bool atAnotherWidth(QChar c)
{
    const QChar::Decomposition tag = c.decompositionTag();
    return tag == QChar::Wide || tag == QChar::Narrow || tag == QChar::Small;
}

QString inUsualWidths(QStringView text)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        if (atAnotherWidth(c))
            folded += c.decomposition();
        else
            folded += c;
    }
    return folded;
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

// Whether a person who types the character may mean the separator: a space that does not break a
// line cannot be told from another on the screen, nor a typographic apostrophe from a typewriter's.
bool separatesGroups(QChar c, QStringView separator)
{
    if (separator.size() != 1)
        return false;
    const QChar written = separator[0];
    if (written.category() == QChar::Separator_Space)
        return c.category() == QChar::Separator_Space;
    if (isApostrophe(written))
        return isApostrophe(c);
    return c == written;
}

bool containsGroupSeparator(QStringView text, QStringView separator)
{
    if (separator.size() != 1)
        return text.contains(separator);
    return std::ranges::any_of(text,
                               [separator](QChar c) { return separatesGroups(c, separator); });
}

// The separators that some locale groups digits with, each standing for what separatesGroups
// takes for it.
constexpr std::array<char16_t, 6> groupSeparators{u',', u'.', u' ', u'\'', u'\u066C', u'\u2E41'};

// One way to read a text: its decimal points, and the separator, if any, that groups the digits
// before them.
struct Notation
{
    QStringView decimalPoint;        // besides the point, which is one unless it groups digits
    QStringView groupSeparator = {}; // empty: none but the point, if that groups
    bool pointGroups = false;
    bool indianGroups = false; // groups of two before the last three as well: "1,00,000"
};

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
        // Mostly one character, compared as one.
        const bool found = piece.size() == 1
                               ? at < text.size() && text[at] == piece[0]
                               : !piece.isEmpty() && text.sliced(at).startsWith(piece);
        if (!found)
            return false;
        at += piece.size();
        return true;
    };
    const auto skipGroupSeparator = [&] {
        if (notation.pointGroups && skip(u"."))
            return true;
        if (notation.groupSeparator.size() != 1)
            return skip(notation.groupSeparator);
        if (at == text.size() || !separatesGroups(text[at], notation.groupSeparator))
            return false;
        ++at;
        return true;
    };
    const auto skipSign = [&]() -> char {
        if (at == text.size() || (text[at] != u'+' && text[at] != u'-' && text[at] != u'\u2212'))
            return 0;
        return text[at++] == u'+' ? '+' : '-';
    };

    if (isDirectionMark(text[at]))
        ++at;
    if (const char sign = skipSign()) {
        if (sign == '-')
            plain.push_back(sign); // from_chars takes no plus before the number
        if (at < text.size() && isDirectionMark(text[at]))
            ++at;
    }
    qsizetype mantissaDigits = appendDigits();
    if (!notation.groupSeparator.isEmpty() || notation.pointGroups) {
        // A first group of one to three digits, as a grouped number never starts with a zero,
        // then at least one more of exactly three; or, the Indian way, of two before the last.
        if (mantissaDigits == 0 || mantissaDigits > 3 || digitValue(text[at - mantissaDigits]) == 0)
            return {};
        bool threes = true;
        bool twosThenThree = notation.indianGroups && mantissaDigits <= 2;
        qsizetype group = 0;
        int groups = 0;
        for (; skipGroupSeparator(); ++groups) {
            twosThenThree &= groups == 0 || group == 2;
            group = appendDigits();
            threes &= group == 3;
        }
        if (groups == 0 || !(threes || (twosThenThree && group == 3)))
            return {};
    }
    if ((!notation.pointGroups && skip(u".")) || skip(notation.decimalPoint)) {
        plain.push_back('.');
        mantissaDigits += appendDigits();
    }
    if (mantissaDigits == 0)
        return {};

    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        plain.push_back('e');
        ++at;
        if (const char sign = skipSign())
            plain.push_back(sign);
        if (appendDigits() == 0)
            return {};
    }
    if (at < text.size() && isDirectionMark(text[at]))
        ++at;
    return at == text.size() && !mixedScripts ? plain : std::string{};
}

// The number a text in plain syntax means; nothing if a double cannot hold it.
std::optional<double> valueOf(const std::string& plain)
{
    double value = 0;
    const auto [end, status] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (status != std::errc{} || end != plain.data() + plain.size())
        return {};
    return value;
}

ParsedNumber numberOf(const std::string& plain)
{
    const std::optional<double> value = valueOf(plain);
    if (!value)
        return {.error = NumberError::OutOfRange};
    return {.value = *value};
}

// A text that would be a number with its digits grouped by a separator that is not read as such
// here: what it would be, and the separator as the text has it.
std::optional<ParsedNumber> unreadGrouping(QStringView text, QStringView decimalPoint,
                                           QStringView ownSeparator, bool pointGroups)
{
    for (const char16_t candidate : groupSeparators) {
        const QStringView separator(&candidate, 1);
        const bool read =
            separatesGroups(candidate, ownSeparator) || (candidate == u'.' && pointGroups);
        if (read || !containsGroupSeparator(text, separator))
            continue;
        const std::string plain =
            toPlainSyntax(text, {.decimalPoint = decimalPoint == separator ? u"" : decimalPoint,
                                 .groupSeparator = candidate == u'.' ? u"" : separator,
                                 .pointGroups = candidate == u'.',
                                 .indianGroups = candidate == u','});
        if (plain.empty())
            continue;
        QString ungrouped = text.toString();
        ungrouped.removeIf([separator](QChar c) { return separatesGroups(c, separator); });
        const auto first = std::ranges::find_if(
            text, [separator](QChar c) { return separatesGroups(c, separator); });
        return ParsedNumber{.error = NumberError::UnreadGroupSeparator,
                            .asGrouped = {.value = valueOf(plain), .text = std::move(ungrouped)},
                            .groupSeparator = QString(*first)};
    }
    return {};
}

} // namespace

ParsedNumber parseNumber(QStringView text, QStringView localeDecimalPoint,
                         QStringView localeGroupSeparator)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {.error = NumberError::Empty};
    QString folded;
    if (std::ranges::any_of(trimmed, atAnotherWidth))
        folded = inUsualWidths(trimmed);
    const QStringView written = folded.isNull() ? trimmed : QStringView(folded);

    // Many people group digits with a point wherever the decimal separator is not the point, also
    // where the locale groups with a space. A comma groups nothing: where it is the decimal point,
    // "1,5" is one and a half.
    const bool pointGroups = !localeDecimalPoint.isEmpty() && localeDecimalPoint != u".";
    const bool ownIsDecimalElsewhere = localeGroupSeparator == u"," ||
                                       localeGroupSeparator == u"." ||
                                       localeGroupSeparator == localeDecimalPoint;
    const QStringView ownSeparator = ownIsDecimalElsewhere ? QStringView() : localeGroupSeparator;

    const std::string asDecimal = toPlainSyntax(written, {.decimalPoint = localeDecimalPoint});
    std::string grouped;
    if (!ownSeparator.isEmpty() && containsGroupSeparator(written, ownSeparator))
        grouped = toPlainSyntax(
            written, {.decimalPoint = localeDecimalPoint, .groupSeparator = ownSeparator});
    // The point grouping digits, also beside the locale's own separator: "1 000.000" may be a
    // million.
    std::string pointGrouped;
    if (pointGroups && written.contains(u'.'))
        pointGrouped = toPlainSyntax(written, {.decimalPoint = localeDecimalPoint,
                                               .groupSeparator = ownSeparator,
                                               .pointGroups = true});

    const std::string& pointDecimal = asDecimal.empty() ? grouped : asDecimal;
    if (!pointDecimal.empty() && !pointGrouped.empty()) {
        // Each reading written as messages write numbers: without a group separator.
        const auto withoutOwnSeparators = [ownSeparator](QString text) {
            text.removeIf([ownSeparator](QChar c) { return separatesGroups(c, ownSeparator); });
            return text;
        };
        return {.error = NumberError::Ambiguous,
                .asDecimal = {.value = valueOf(pointDecimal),
                              .text = withoutOwnSeparators(
                                  written.toString().replace(u'.', localeDecimalPoint.toString()))},
                .asGrouped = {.value = valueOf(pointGrouped),
                              .text = withoutOwnSeparators(written.toString().remove(u'.'))}};
    }
    if (!pointDecimal.empty())
        return numberOf(pointDecimal);
    if (!pointGrouped.empty())
        return numberOf(pointGrouped);
    return unreadGrouping(written, localeDecimalPoint, ownSeparator, pointGroups)
        .value_or(ParsedNumber{.error = NumberError::NotANumber});
}

std::optional<double> numberReadAlikeEverywhere(QStringView text)
{
    // Longer texts are read the long way, with the same result.
    constexpr qsizetype longest = 64;
    if (text.isEmpty() || text.size() > longest)
        return {};
    std::array<char, longest> plain{};
    qsizetype at = 0;
    const auto digits = [&] {
        const qsizetype first = at;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9')
            ++at;
        return at - first;
    };
    const auto skip = [&](char16_t c) {
        if (at == text.size() || text[at] != c)
            return false;
        ++at;
        return true;
    };

    const bool plus = skip(u'+');
    if (!plus)
        skip(u'-');
    const qsizetype integerStart = at;
    const qsizetype integerDigits = digits();
    qsizetype fractionDigits = 0;
    if (skip(u'.')) {
        fractionDigits = digits();
        // "1.000" and "12.345e3" group digits where the decimal separator is not the point.
        if (fractionDigits == 3 && integerDigits >= 1 && integerDigits <= 3 &&
            text[integerStart] != u'0')
            return {};
    }
    if (integerDigits + fractionDigits == 0)
        return {};
    if (skip(u'e') || skip(u'E')) {
        if (!skip(u'+'))
            skip(u'-');
        if (digits() == 0)
            return {};
    }
    if (at != text.size())
        return {};

    const QStringView number = plus ? text.sliced(1) : text;
    std::ranges::transform(number, plain.begin(),
                           [](QChar c) { return static_cast<char>(c.unicode()); });
    double value = 0;
    const auto [end, status] = std::from_chars(plain.data(), plain.data() + number.size(), value);
    if (status != std::errc{} || end != plain.data() + number.size())
        return {};
    return value;
}

ParsedNumber readNumber(const QString& text)
{
    // A flight converts the same text at every step. A text that reads alike in every locale is
    // read without asking the locale, whose separators cost a query of the system's settings each
    // time, and the last one is remembered. The host runs on one thread.
    static struct
    {
        QString text;
        double value = 0;
    } last;
    if (!last.text.isEmpty() && text == last.text)
        return {.value = last.value};
    if (const std::optional<double> plain = numberReadAlikeEverywhere(text)) {
        last = {text, *plain};
        return {.value = *plain};
    }

    // Each separator the locale is asked for costs as much again: the group separator only
    // matters to a text with more than digits, signs, exponents and decimal separators.
    const QLocale locale;
    const QString decimalPoint = locale.decimalPoint();
    const bool mayBeGrouped = std::ranges::any_of(text, [&decimalPoint](QChar c) {
        return digitValue(c) < 0 && !QStringView(u"+-\u2212eE").contains(c) &&
               !decimalPoint.contains(c);
    });
    return parseNumber(text, decimalPoint, mayBeGrouped ? locale.groupSeparator() : QString());
}
