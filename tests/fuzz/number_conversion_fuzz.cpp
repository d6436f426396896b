// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

// Feeds arbitrary text to the speed-text conversion and checks it against a reference parse: a
// text it accepts must give the very double that strtod in the C locale gives for the same text,
// with the locale's separator read as a point, and that double must be finite; a plain decimal
// text that the reference reads as a finite number must be accepted.
//
// Before the reference reads a text, its digits, if all of one script, are written in ASCII, a
// minus sign as a hyphen, and the direction marks around a leading sign are dropped. Where the
// locale groups digits, a text that a pattern of groups of three reads is the reference read
// without its group separators; a text read both ways, grouped and with a decimal point, must be
// refused as ambiguous, and only such a text.
//
// The first byte of an input picks the locale's notation (',' a decimal comma, ':' a
// two-character "::", '\'' the Arabic decimal separator, 'g' a decimal comma with the point as
// the group separator, 'a' Arabic's separators, 'f' French's, 's' Swiss German's, anything else a
// point); the rest is the text, in UTF-8.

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
    case 's':
        return {.decimalPoint = QStringLiteral("."), .groupSeparator = QStringLiteral("\u2019")};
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

// The text with its digits in ASCII, if they are all of one script, a minus sign as a hyphen and
// no direction marks around a leading sign; otherwise as it is, which the reference does not read.
QString inAsciiDigits(QStringView trimmed)
{
    static const QRegularExpression aroundTheSign(
        QStringLiteral("^[\u200E\u200F\u061C]?(?:([+\\-\u2212])[\u200E\u200F\u061C]?)?"));
    QString ascii = trimmed.toString().replace(aroundTheSign, QStringLiteral("\\1"));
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

// What a person types for the locale's group separator.
QString groupSeparatorClass(const QString& separator)
{
    if (separator == u"\u202F")
        return QStringLiteral("[ \u00A0\u202F]");
    if (separator == u"\u2019")
        return QStringLiteral("['\u2019]");
    return QStringLiteral("[%1]").arg(QRegularExpression::escape(separator));
}

// Groups of three after one to three digits, not starting with a zero, at least one group, as in
// "-12.345.678,9e-3"; the reference reads it without the groups' separators.
ReferenceParse groupedReading(QStringView trimmed, const Notation& notation)
{
    if (notation.groupSeparator.isEmpty())
        return {};
    const QString group = groupSeparatorClass(notation.groupSeparator);
    // The point is a decimal point too, unless it groups.
    const QString decimalPoint = QRegularExpression::escape(notation.decimalPoint);
    const QString decimal =
        notation.groupSeparator == u"." ? decimalPoint : QStringLiteral("\\.|") + decimalPoint;
    const QRegularExpression grouped(
        QStringLiteral("^[+-]?[1-9][0-9]{0,2}(%1[0-9]{3})+((?:%2)[0-9]*)?([eE][+-]?[0-9]+)?$")
            .arg(group, decimal));
    const QString ascii = inAsciiDigits(trimmed);
    if (!grouped.match(ascii).hasMatch())
        return {};
    return referenceParse(QString(ascii)
                              .remove(QRegularExpression(group))
                              .replace(notation.decimalPoint, QStringLiteral(".")));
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
    const QStringView trimmed = QStringView(text).trimmed();
    const ReferenceParse withPoint = pointReading(trimmed, notation);
    const ReferenceParse grouped = groupedReading(trimmed, notation);
    const bool ambiguous = reads(withPoint) && reads(grouped);
    if ((parsed.error == NumberError::Ambiguous) != ambiguous)
        fail(ambiguous ? "read a text that reads two ways"
                       : "called a text with one reading ambiguous",
             text, notation);
    if ((parsed.error == NumberError::Empty) != trimmed.isEmpty())
        fail("empty or not, against the text", text, notation);
    if (!ambiguous)
        checkAgainstReference(parsed, reads(grouped) ? grouped : withPoint, text, notation);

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
