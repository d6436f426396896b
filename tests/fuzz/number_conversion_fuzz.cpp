// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

// Feeds arbitrary text to the speed-text conversion and checks it against a reference parse: a
// text it accepts must give the very double that strtod in the C locale gives for the same text,
// with the locale's separator read as a point, and that double must be finite; a plain decimal
// text that the reference reads as a finite number must be accepted.
//
// The first byte of an input picks the locale's decimal point (',' a comma, ':' a two-character
// "::", '\'' the Arabic decimal separator, anything else a point); the rest is the text, in UTF-8.

#include "number_conversion.h"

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

QString decimalPointFor(std::uint8_t selector)
{
    switch (selector) {
    case ',':
        return QStringLiteral(",");
    case ':':
        return QStringLiteral("::");
    case '\'':
        return QStringLiteral("\u066B");
    default:
        return QStringLiteral(".");
    }
}

[[noreturn]] void fail(const char* what, const QString& text, const QString& decimalPoint)
{
    std::fprintf(stderr, "%s: text \"%s\", decimal point \"%s\"\n", what,
                 text.toUtf8().toPercentEncoding(" +-.,:").constData(), decimalPoint.toUtf8().constData());
    std::abort();
}

struct ReferenceParse
{
    bool plainDecimal = false; // only ASCII digits, signs, points and exponent letters
    bool consumedAll = false;
    bool outOfRange = false;
    double value = 0;
};

ReferenceParse referenceParse(QStringView trimmed, const QString& decimalPoint)
{
    QString mapped = trimmed.toString();
    mapped.replace(decimalPoint, QStringLiteral("."));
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString decimalPoint = decimalPointFor(data[0]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));

    const ParsedNumber parsed = parseNumber(text, decimalPoint);
    const QStringView trimmed = QStringView(text).trimmed();
    const ReferenceParse reference = referenceParse(trimmed, decimalPoint);

    if ((parsed.error == NumberError::Empty) != trimmed.isEmpty())
        fail("empty or not, against the text", text, decimalPoint);
    if (!parsed.error) {
        if (!std::isfinite(parsed.value))
            fail("accepted a value that is not finite", text, decimalPoint);
        if (!reference.plainDecimal || !reference.consumedAll || reference.outOfRange)
            fail("accepted a text the reference does not read", text, decimalPoint);
        if (std::bit_cast<std::uint64_t>(parsed.value) != std::bit_cast<std::uint64_t>(reference.value))
            fail("accepted with another value than the reference", text, decimalPoint);
    } else if (reference.plainDecimal && reference.consumedAll) {
        if (!reference.outOfRange)
            fail("rejected a text the reference reads", text, decimalPoint);
        if (parsed.error != NumberError::OutOfRange)
            fail("too large or too small, yet not called out of range", text, decimalPoint);
    }

    // A failure's message quotes the text: short, whole characters, nothing unprintable.
    const QString quoted = quotedForMessage(text);
    if (quoted.size() > 43)
        fail("quoted too long", text, decimalPoint);
    for (qsizetype at = 0; at < quoted.size(); ++at) {
        const QChar c = quoted[at];
        if (c.isHighSurrogate() && (at + 1 == quoted.size() || !quoted[at + 1].isLowSurrogate()))
            fail("quoted with half a character", text, decimalPoint);
        if (!c.isPrint() && !c.isSurrogate())
            fail("quoted with an unprintable character", text, decimalPoint);
    }
    return 0;
}
