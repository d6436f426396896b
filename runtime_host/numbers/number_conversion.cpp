// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "numbers/number_conversion.h"

#include "reporting/failure.h"

#include <QCoreApplication>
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

// The translation context of the conversion's messages.
class NumberConversion
{
    Q_DECLARE_TR_FUNCTIONS(NumberConversion)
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
        QString ungrouped = written.toString().remove(u'.');
        ungrouped.removeIf([ownSeparator](QChar c) { return separatesGroups(c, ownSeparator); });
        return {
            .error = NumberError::Ambiguous,
            .asDecimal = {.value = valueOf(pointDecimal),
                          .text = written.toString().replace(u'.', localeDecimalPoint.toString())},
            .asGrouped = {.value = valueOf(pointGrouped), .text = std::move(ungrouped)}};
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

double textToDouble(const QString& text, const std::function<QString()>& quantity)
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
        return last.value;
    if (const std::optional<double> plain = numberReadAlikeEverywhere(text)) {
        last = {text, *plain};
        return *plain;
    }

    // Each separator the locale is asked for costs as much again: the group separator only
    // matters to a text with more than digits, signs, exponents and decimal separators.
    const QLocale locale;
    const QString decimalPoint = locale.decimalPoint();
    const bool mayBeGrouped = std::ranges::any_of(text, [&decimalPoint](QChar c) {
        return digitValue(c) < 0 && !QStringView(u"+-\u2212eE").contains(c) &&
               !decimalPoint.contains(c);
    });
    const ParsedNumber parsed =
        parseNumber(text, decimalPoint, mayBeGrouped ? locale.groupSeparator() : QString());
    if (!parsed.error)
        return parsed.value;

    const QString named = quantity();
    switch (*parsed.error) {
    case NumberError::Empty:
        //: %1 is the quantity.
        throw Failure(
            NumberConversion::tr("The %1 must be a number, but none was entered.").arg(named));
    case NumberError::NotANumber:
        //: %1 is the quantity, %2 the quoted text.
        throw Failure(NumberConversion::tr("The %1 must be a number, not %2.")
                          .arg(named, quotedForMessage(text)));
    case NumberError::Ambiguous:
        //: %1 is the quantity, %2 the quoted text, %3 and %4 the same text with the point read as
        //: a digit-group separator and as a decimal point.
        throw Failure(
            NumberConversion::tr("The %1 %2 can be read as %3 or as %4: type one of those.")
                .arg(named, quotedForMessage(text), quotedForMessage(parsed.asGrouped.text),
                     quotedForMessage(parsed.asDecimal.text)));
    case NumberError::UnreadGroupSeparator:
        //: %1 is the quantity, %2 the quoted text, %3 the quoted separator that groups its digits.
        throw Failure(
            NumberConversion::tr("The %1 %2 groups its digits with %3, which the box "
                                 "does not read: type it without.")
                .arg(named, quotedForMessage(text), quotedForMessage(parsed.groupSeparator)));
    case NumberError::OutOfRange:
        break;
    }
    //: %1 is the quantity, %2 the quoted text.
    throw Failure(NumberConversion::tr("The %1 %2 is too large or too small a number.")
                      .arg(named, quotedForMessage(text)));
}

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
    return NumberConversion::tr("“%1”", "quotation marks").arg(visible);
}
