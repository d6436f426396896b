// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

// Feeds arbitrary text to the speed-text conversion and checks it against a reference parse: a
// text it accepts must give the very double that strtod in the C locale gives for the same text,
// with the locale's separator read as a point, and that double must be finite; a plain decimal
// text that the reference reads as a finite number must be accepted.
//
// Before the reference reads a text, its full-width, half-width and small forms are folded as
// Unicode's compatibility normalisation (NFKC) folds them, its digits, if all of one script, are
// written in ASCII, a minus sign as a hyphen, and the direction marks around a leading sign and
// after the number are dropped. A text that a pattern of groups of three reads is the reference
// read without its group separators: grouped by the locale's own separator where that is never a
// decimal point (any space for a space, either apostrophe for one), and by the point, also beside
// that separator, where the decimal separator is not the point. A text read both ways, with the
// point grouping and as a decimal point, must be refused as ambiguous, and only such a text. A
// text that no reading reads but one grouped by a separator the box does not read here (the comma,
// also the Indian way, the point where it is the decimal point, any other locale's) must be
// refused for that separator, and only such a text. What a refusal offers to type instead must
// read as the number it names. A text read without a locale must read so in every notation.
//
// The first byte of an input picks the locale's notation (',' a decimal comma, ':' a
// two-character "::", '\'' the Arabic decimal separator, 'g' a decimal comma with the point as
// the group separator, 'a' Arabic's separators, 'f' French's, 'p' Portuguese's, 's' Swiss
// German's, 'e' English's, anything else a point); the rest is the text, in UTF-8.

#include "numbers/number_conversion.h"
#include "reporting/quoted_text.h"

#include <QRegularExpression>
#include <QString>

#include <bit>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

struct Notation
{
    QString decimalPoint;
    QString groupSeparator = {}; // empty: the digits are not grouped
};

Notation notationFor(std::uint8_t selector)
{
    switch (selector) {
    case ',':
        return {.decimalPoint = QStringLiteral(",")};
    case ':':
        return {.decimalPoint = QStringLiteral("::")};
    case '\'':
        return {.decimalPoint = QStringLiteral("\u066B")};
    case 'g':
        return {.decimalPoint = QStringLiteral(","), .groupSeparator = QStringLiteral(".")};
    case 'a':
        return {.decimalPoint = QStringLiteral("\u066B"),
                .groupSeparator = QStringLiteral("\u066C")};
    case 'f':
        return {.decimalPoint = QStringLiteral(","), .groupSeparator = QStringLiteral("\u202F")};
    case 'p':
        return {.decimalPoint = QStringLiteral(","), .groupSeparator = QStringLiteral("\u00A0")};
    case 's':
        return {.decimalPoint = QStringLiteral("."), .groupSeparator = QStringLiteral("\u2019")};
    case 'e':
        return {.decimalPoint = QStringLiteral("."), .groupSeparator = QStringLiteral(",")};
    default:
        return {.decimalPoint = QStringLiteral(".")};
    }
}

[[noreturn]] void fail(const char* what, const QString& text, const Notation& notation)
{
    std::fprintf(stderr, "%s: text \"%s\", decimal point \"%s\", group separator \"%s\"\n", what,
                 text.toUtf8().toPercentEncoding(" +-.,:").constData(),
                 notation.decimalPoint.toUtf8().constData(),
                 notation.groupSeparator.toUtf8().constData());
    std::abort();
}

struct ReferenceParse
{
    bool plainDecimal = false; // only ASCII digits, signs, points and exponent letters
    bool consumedAll = false;
    bool outOfRange = false;
    double value = 0;
};

ReferenceParse referenceParse(const QString& mapped)
{
    ReferenceParse reference;
    reference.plainDecimal = !mapped.isEmpty();
    for (const QChar c : mapped)
        if (!(c.isDigit() && c.unicode() < 0x80) && !QStringView(u"+-.eE").contains(c))
            reference.plainDecimal = false;
    if (!reference.plainDecimal)
        return reference;

    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string plain = mapped.toStdString();
    char* end = nullptr;
    errno = 0;
    reference.value = strtod_l(plain.c_str(), &end, cLocale);
    reference.consumedAll = end == plain.c_str() + plain.size();
    // glibc flags a subnormal result as ERANGE too; only overflow and underflow to zero are out
    // of range.
    reference.outOfRange = errno == ERANGE && (std::isinf(reference.value) || reference.value == 0);
    return reference;
}

// The forms of characters at another width, as NFKC folds them; not the other compatibility
// forms, whose folding changes the number ("10²").
QString foldedWidths(QStringView trimmed)
{
    QString folded;
    for (const QChar c : trimmed) {
        const QChar::Decomposition tag = c.decompositionTag();
        const bool otherWidth = tag == QChar::Wide || tag == QChar::Narrow || tag == QChar::Small;
        folded += otherWidth ? QString(c).normalized(QString::NormalizationForm_KC) : QString(c);
    }
    return folded;
}

// The text with its digits in ASCII, if they are all of one script, a minus sign as a hyphen and
// no direction marks around a leading sign or after the number; otherwise as it is, which the
// reference does not read.
QString inAsciiDigits(QStringView trimmed)
{
    static const QRegularExpression aroundTheSign(
        QStringLiteral("^[\u200E\u200F\u061C]?(?:([+\\-\u2212])[\u200E\u200F\u061C]?)?"));
    static const QRegularExpression afterTheNumber(QStringLiteral("[\u200E\u200F\u061C]$"));
    QString ascii =
        trimmed.toString().replace(aroundTheSign, QStringLiteral("\\1")).remove(afterTheNumber);
    ascii.replace(u'\u2212', u'-');
    int script = -1;
    for (QChar& c : ascii) {
        if (c.category() != QChar::Number_DecimalDigit)
            continue;
        const int zero = c.unicode() - c.digitValue();
        if (script >= 0 && zero != script)
            return trimmed.toString();
        script = zero;
        c = QChar(u'0' + c.digitValue());
    }
    return ascii;
}

ReferenceParse pointReading(QStringView trimmed, const Notation& notation)
{
    return referenceParse(
        inAsciiDigits(trimmed).replace(notation.decimalPoint, QStringLiteral(".")));
}

// What a person types for a group separator.
QString groupSeparatorClass(QStringView separator)
{
    if (separator.size() == 1 && QChar(separator[0]).category() == QChar::Separator_Space)
        return QStringLiteral("\\p{Zs}");
    if (separator == u"\u2019" || separator == u"'")
        return QStringLiteral("['\u2019]");
    return QStringLiteral("(?:%1)").arg(QRegularExpression::escape(separator.toString()));
}

// The locale's own group separator, where it is never a decimal point; empty otherwise.
QString ownSeparator(const Notation& notation)
{
    const QString& separator = notation.groupSeparator;
    return separator == u"," || separator == u"." || separator == notation.decimalPoint ? QString()
                                                                                        : separator;
}

bool pointGroups(const Notation& notation)
{
    return !notation.decimalPoint.isEmpty() && notation.decimalPoint != u".";
}

// Groups of three after one to three digits, not starting with a zero, at least one group, as in
// "-12.345.678,9e-3" (or the Indian way, "1,00,000"); the reference reads it without the groups'
// separators. An empty decimal point is none.
ReferenceParse groupedBy(QStringView trimmed, const QString& group, const QString& decimalPoints,
                         const Notation& notation, bool indian = false)
{
    const QString decimal =
        decimalPoints.isEmpty() ? QString() : QStringLiteral("(?:%1)[0-9]*").arg(decimalPoints);
    const QString groups = indian ? QStringLiteral("[1-9][0-9]?(?:%1[0-9]{2})*%1[0-9]{3}")
                                  : QStringLiteral("[1-9][0-9]{0,2}(?:%1[0-9]{3})+");
    const QRegularExpression grouped(
        QStringLiteral("^[+-]?%1(?:%2)?(?:[eE][+-]?[0-9]+)?$").arg(groups.arg(group), decimal));
    const QString ascii = inAsciiDigits(trimmed);
    if (!grouped.match(ascii).hasMatch())
        return {};
    QString plain = QString(ascii).remove(QRegularExpression(group));
    if (!notation.decimalPoint.isEmpty())
        plain.replace(notation.decimalPoint, QStringLiteral("."));
    return referenceParse(plain);
}

QString escaped(const QString& text)
{
    return QRegularExpression::escape(text);
}

// With the point as a decimal point, and digits grouped by the locale's own separator.
ReferenceParse ownGroupedReading(QStringView trimmed, const Notation& notation)
{
    const QString own = ownSeparator(notation);
    if (own.isEmpty())
        return {};
    const QString decimal = notation.decimalPoint.isEmpty()
                                ? QStringLiteral("\\.")
                                : QStringLiteral("\\.|") + escaped(notation.decimalPoint);
    return groupedBy(trimmed, groupSeparatorClass(own), decimal, notation);
}

// With the point grouping digits, also beside the locale's own separator.
ReferenceParse pointGroupedReading(QStringView trimmed, const Notation& notation)
{
    if (!pointGroups(notation) || !trimmed.contains(u'.'))
        return {};
    const QString own = ownSeparator(notation);
    const QString group = own.isEmpty()
                              ? QStringLiteral("\\.")
                              : QStringLiteral("(?:\\.|%1)").arg(groupSeparatorClass(own));
    return groupedBy(trimmed, group, escaped(notation.decimalPoint), notation);
}

// A reading grouped by a separator the box does not read here, and that separator's class.
std::pair<ReferenceParse, QString> unreadGroupedReading(QStringView trimmed,
                                                        const Notation& notation)
{
    const QString own = ownSeparator(notation);
    for (const QString separator : {",", ".", " ", "'", "\u066C", "\u2E41"}) {
        const QString group = groupSeparatorClass(separator);
        const bool read = (!own.isEmpty() && groupSeparatorClass(own) == group) ||
                          (separator == u"." && pointGroups(notation));
        if (read)
            continue;
        QStringList decimals;
        if (separator != u".")
            decimals.append(QStringLiteral("\\."));
        if (!notation.decimalPoint.isEmpty() && notation.decimalPoint != separator &&
            notation.decimalPoint != u".")
            decimals.append(escaped(notation.decimalPoint));
        Notation without = notation;
        if (notation.decimalPoint == separator)
            without.decimalPoint.clear();
        for (const bool indian : {false, true}) {
            if (indian && separator != u",")
                continue;
            const ReferenceParse reading =
                groupedBy(trimmed, group, decimals.join(u'|'), without, indian);
            if (reading.plainDecimal && reading.consumedAll)
                return {reading, group};
        }
    }
    return {};
}

bool reads(const ReferenceParse& reference)
{
    return reference.plainDecimal && reference.consumedAll;
}

void checkAgainstReference(const ParsedNumber& parsed, const ReferenceParse& reference,
                           const QString& text, const Notation& notation)
{
    if (!parsed.error) {
        if (!std::isfinite(parsed.value))
            fail("accepted a value that is not finite", text, notation);
        if (!reference.plainDecimal || !reference.consumedAll || reference.outOfRange)
            fail("accepted a text the reference does not read", text, notation);
        if (std::bit_cast<std::uint64_t>(parsed.value) !=
            std::bit_cast<std::uint64_t>(reference.value))
            fail("accepted with another value than the reference", text, notation);
    } else if (reference.plainDecimal && reference.consumedAll) {
        if (!reference.outOfRange)
            fail("rejected a text the reference reads", text, notation);
        if (parsed.error != NumberError::OutOfRange)
            fail("too large or too small, yet not called out of range", text, notation);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Notation notation = notationFor(data[0]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));

    const ParsedNumber parsed = parseNumber(text, notation.decimalPoint, notation.groupSeparator);
    const QStringView untrimmed = QStringView(text).trimmed();
    const QString folded = foldedWidths(untrimmed);
    const QStringView trimmed(folded);
    ReferenceParse withPoint = pointReading(trimmed, notation);
    if (!reads(withPoint))
        withPoint = ownGroupedReading(trimmed, notation);
    const ReferenceParse pointGrouped = pointGroupedReading(trimmed, notation);
    const bool ambiguous = reads(withPoint) && reads(pointGrouped);
    if ((parsed.error == NumberError::Ambiguous) != ambiguous)
        fail(ambiguous ? "read a text that reads two ways"
                       : "called a text with one reading ambiguous",
             text, notation);
    if ((parsed.error == NumberError::Empty) != untrimmed.isEmpty())
        fail("empty or not, against the text", text, notation);
    const auto [unread, unreadSeparator] = reads(withPoint) || reads(pointGrouped)
                                               ? std::pair<ReferenceParse, QString>{}
                                               : unreadGroupedReading(trimmed, notation);
    if ((parsed.error == NumberError::UnreadGroupSeparator) != reads(unread))
        fail(reads(unread) ? "did not name the separator it does not read"
                           : "named a separator for a text it does not group",
             text, notation);
    if (reads(unread) && !QRegularExpression(QStringLiteral("^%1$").arg(unreadSeparator))
                              .match(parsed.groupSeparator)
                              .hasMatch())
        fail("named another separator than the one it does not read", text, notation);
    if (!ambiguous && !reads(unread))
        checkAgainstReference(parsed, reads(pointGrouped) ? pointGrouped : withPoint, text,
                              notation);

    // What a refusal offers to type instead reads as the number it names.
    for (const NumberReading& reading : {parsed.asDecimal, parsed.asGrouped}) {
        if (reading.text.isNull())
            continue;
        const ParsedNumber typed =
            parseNumber(reading.text, notation.decimalPoint, notation.groupSeparator);
        if (reading.value ? typed.error || typed.value != *reading.value
                          : typed.error != NumberError::OutOfRange)
            fail("offered a text that reads as another number", text, notation);
    }

    // A text read without a locale reads so in every notation.
    if (const std::optional<double> alike = numberReadAlikeEverywhere(text)) {
        for (const char selector : {',', ':', '\'', 'g', 'a', 'f', 'p', 's', 'e', '.'}) {
            const Notation other = notationFor(static_cast<std::uint8_t>(selector));
            const ParsedNumber elsewhere =
                parseNumber(text, other.decimalPoint, other.groupSeparator);
            if (elsewhere.error || std::bit_cast<std::uint64_t>(elsewhere.value) !=
                                       std::bit_cast<std::uint64_t>(*alike))
                fail("read without a locale, and otherwise in one", text, other);
        }
    }

    // A failure's message quotes the text: short, whole characters, nothing unprintable.
    const QString quoted = quotedForMessage(text);
    if (quoted.size() > 43)
        fail("quoted too long", text, notation);
    for (qsizetype at = 0; at < quoted.size(); ++at) {
        const QChar c = quoted[at];
        if (c.isHighSurrogate() && (at + 1 == quoted.size() || !quoted[at + 1].isLowSurrogate()))
            fail("quoted with half a character", text, notation);
        if (!c.isPrint() && !c.isSurrogate())
            fail("quoted with an unprintable character", text, notation);
    }
    return 0;
}
