// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

// The speed box's reading of numbers as a property of every locale: over every locale the C
// library ships and every locale Qt knows, and a generated table of texts, the box never takes a
// text for one number where a reading of the locale's conventions, or the plain point-decimal one,
// takes it for another; where they agree, it reads what they read.
//
// The readings are Qt's own, of texts without an exponent (Qt 6.4 reads none beside a group
// separator in the Arabic locales, not even what it writes itself), and an exponent scales what
// the text before it reads as: QLocale::toDouble in the locale, in C with the point as the only
// decimal point, and, where the decimal separator is not the point, of the text with its points
// written as that separator and as the locale's group separator, and as German reads it with the
// locale's decimal separator as its comma (the locales that group no number of four digits read
// "1 000" as no number). A grouped reading whose first group starts with a zero or is longer
// than three digits is none ("0.500" is a half, not 500).

#include "numbers/number_conversion.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// What a locale's reading depends on: Qt reads two locales with the same of these alike.
struct LocaleNotation
{
    QLocale locale;
    QStringList names; // of the locales written this way
};

QString notationKey(const QLocale& locale)
{
    return QStringList{locale.decimalPoint(), locale.groupSeparator(), locale.zeroDigit(),
                       locale.negativeSign(), locale.positiveSign(),   locale.exponential()}
        .join(u'|');
}

// Every locale the C library ships (Debian's list of them, as the `locales` packages build them)
// and every locale Qt has data for, by the way each writes numbers.
QList<LocaleNotation> everyLocaleNotation(qsizetype* glibcLocales)
{
    QStringList names;
    QFile supported(QStringLiteral("/usr/share/i18n/SUPPORTED"));
    if (supported.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!supported.atEnd()) {
            // "sr_RS.UTF-8@latin UTF-8": QLocale takes the name without its character set.
            const QString name = QString::fromUtf8(supported.readLine()).section(u' ', 0, 0);
            if (!name.isEmpty())
                names.append(name.section(u'.', 0, 0) +
                             (name.contains(u'@') ? u'@' + name.section(u'@', 1) : QString()));
        }
    }
    *glibcLocales = names.size();
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
        names.append(locale.name());

    QList<LocaleNotation> notations;
    QHash<QString, qsizetype> byKey;
    for (const QString& name : names) {
        const QLocale locale(name);
        const QString key = notationKey(locale);
        if (!byKey.contains(key)) {
            byKey.insert(key, notations.size());
            notations.append({locale, {}});
        }
        notations[byKey.value(key)].names.append(name);
    }
    return notations;
}

// Signs, digits, separators and decimal parts as people write them, in every combination.
QStringList generatedMantissas()
{
    const QStringList signs{"", "-"};
    const QStringList heads{"0", "1", "12", "123", "1234"};
    QStringList groupings{""};
    for (const QString separator : {".", ",", " ", "\u00A0", "\u202F", "'", "\u2019", "\u066C"})
        for (const char* groups : {"000", "00", "000000", "00000", "000,000"})
            groupings.append(separator + QString(groups).replace(u',', separator));
    const QStringList fractions{"", ".", ".5", ".000", ",5", ",000", "\u066B5"};
    QStringList mantissas;
    for (const QString& sign : signs)
        for (const QString& head : heads)
            for (const QString& grouping : groupings)
                for (const QString& fraction : fractions)
                    mantissas.append(sign + head + grouping + fraction);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers look for memory faults, not misreadings, which the normal build's whole table
    // judges; there, every third text, which still pairs each grouping with each fraction, takes
    // a third of the time.
    QStringList everyThird;
    for (qsizetype i = 0; i < mantissas.size(); i += 3)
        everyThird.append(mantissas[i]);
    return everyThird;
#else
    return mantissas;
#endif
}

// Exponents, as people write them, with the power of ten each stands for.
const QList<std::pair<QString, int>> exponents{
    {"e3", 3}, {"E-2", -2}, {"e+1", 1}, {"e\u22121", -1}};

// The text with its ASCII digits written in the locale's own.
QString inDigitsOf(const QLocale& locale, QString text)
{
    const char16_t zero = locale.zeroDigit().front().unicode();
    for (QChar& c : text)
        if (c >= u'0' && c <= u'9')
            c = QChar(static_cast<char16_t>(zero + (c.unicode() - u'0')));
    return text;
}

// Whether the text groups its digits with the separator, its first group starting with a zero or
// longer than three digits, which Qt reads in some locales and no one writes.
bool startsWithAMalformedGroup(const QString& text, const QString& separator)
{
    const qsizetype first =
        std::ranges::find_if(text, [](QChar c) { return c.isDigit(); }) - text.begin();
    qsizetype end = first;
    while (end < text.size() && text[end].isDigit())
        ++end;
    if (end == text.size())
        return false;
    // Qt takes any space for a locale's space.
    const bool grouped = separator.front().category() == QChar::Separator_Space
                             ? text[end].category() == QChar::Separator_Space
                             : text.sliced(end).startsWith(separator);
    if (!grouped)
        return false;
    // No group is longer than the one after it: "123,00,000" is no Indian grouping, though Qt 6.8
    // reads it as one.
    qsizetype next =
        end + (separator.front().category() == QChar::Separator_Space ? 1 : separator.size());
    const qsizetype nextStart = next;
    while (next < text.size() && text[next].isDigit())
        ++next;
    return text[first].digitValue() == 0 || end - first > 3 || end - first > next - nextStart;
}

struct Reading
{
    const char* how;
    double value;
    // cppcheck-suppress unusedStructMember ; read through QList::first()
    bool groupsWithAComma;
};

QList<Reading> readingsOf(const QString& text, const QLocale& locale)
{
    QLocale pointDecimal = QLocale::c();
    pointDecimal.setNumberOptions(QLocale::RejectGroupSeparator);
    const QString decimalPoint = locale.decimalPoint();
    const QString groupSeparator = locale.groupSeparator();

    QList<Reading> readings;
    const auto read = [&](const char* how, const QLocale& in, const QString& written,
                          bool groupsWithAComma = false) {
        bool ok = false;
        const double value = in.toDouble(written, &ok);
        if (ok && !startsWithAMalformedGroup(written, in.groupSeparator()))
            readings.append({how, value, groupsWithAComma});
    };
    read("with the point as the decimal point", pointDecimal, text);
    read("in the locale's conventions", locale, text,
         groupSeparator == u"," && text.contains(u','));
    if (decimalPoint != u"." && text.contains(u'.')) {
        read("with the point as the locale's decimal separator", locale,
             QString(text).replace(u'.', decimalPoint));
        // A point with no digit after it groups nothing, and a space there Qt would trim.
        bool digitAfterEachPoint = true;
        for (qsizetype at = text.indexOf(u'.'); at >= 0; at = text.indexOf(u'.', at + 1))
            digitAfterEachPoint &= at + 1 < text.size() && text[at + 1].isDigit();
        if (groupSeparator != u"." && digitAfterEachPoint)
            read("with the point grouping digits", locale,
                 QString(text).replace(u'.', groupSeparator));
        static const QLocale pointGroups(QLocale::German, QLocale::Germany);
        QString asGerman = QString(text).replace(decimalPoint, QStringLiteral(","));
        for (QChar& c : asGerman)
            if (c.isDigit())
                c = QChar(static_cast<char16_t>(u'0' + c.digitValue()));
        if (decimalPoint == u"," || !text.contains(u','))
            read("with the point grouping digits, as German does", pointGroups, asGerman);
    }
    return readings;
}

QString described(const QString& text, const LocaleNotation& notation, const ParsedNumber& parsed,
                  const QList<Reading>& readings)
{
    QString description = QStringLiteral("“%1” in %2 (as %3): ")
                              .arg(text, notation.locale.name(), notation.names.first());
    description += parsed.error ? QStringLiteral("refused (%1)").arg(int(*parsed.error))
                                : QString::number(parsed.value, 'g', 17);
    for (const Reading& reading : readings)
        description += QStringLiteral("; %1 %2").arg(reading.how).arg(reading.value, 0, 'g', 17);
    return description;
}

} // namespace

class NumberLocalesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void neverTakesATextForAnotherNumber();
    void readsAnExponentAsAPowerOfTen();
    void readsAlikeWhatReadsAlikeEverywhere();
    void readsOtherWidthsAndMarksAsTheirPlainForm();
    void readsAsTheUsersLocale();

private:
    QList<LocaleNotation> notations;
    QStringList mantissas;
    QStringList texts; // the mantissas, and each with every exponent
};

void NumberLocalesTest::initTestCase()
{
    qsizetype glibcLocales = 0;
    notations = everyLocaleNotation(&glibcLocales);
    mantissas = generatedMantissas();
    texts = mantissas;
    for (const QString& mantissa : std::as_const(mantissas))
        for (const auto& [exponent, power] : exponents)
            texts.append(mantissa + exponent);
    qInfo("%lld C-library locales and Qt's own, %lld ways of writing numbers, %lld texts",
          static_cast<long long>(glibcLocales), static_cast<long long>(notations.size()),
          static_cast<long long>(texts.size()));
    QVERIFY2(glibcLocales > 300, "the C library's list of locales, /usr/share/i18n/SUPPORTED");
    // The notations the rules tell apart: a point and a comma each way, spaces, apostrophes,
    // Arabic's separators.
    QVERIFY(notations.size() > 20);
}

// Where the readings agree the box reads their number, or refuses a comma grouping it does not
// read, saying so; where they differ it refuses naming both; it reads nothing they read otherwise.
void NumberLocalesTest::neverTakesATextForAnotherNumber()
{
    for (const LocaleNotation& notation : std::as_const(notations)) {
        const QLocale& locale = notation.locale;
        const bool ownDigits = locale.zeroDigit() != u"0";
        for (const QString& ascii : std::as_const(mantissas)) {
            for (const QString& text :
                 ownDigits ? QStringList{ascii, inDigitsOf(locale, ascii)} : QStringList{ascii}) {
                const ParsedNumber parsed =
                    parseNumber(text, locale.decimalPoint(), locale.groupSeparator());
                const QList<Reading> readings = readingsOf(text, locale);
                QList<double> values;
                for (const Reading& reading : readings)
                    if (!values.contains(reading.value))
                        values.append(reading.value);
                const auto why = [&] {
                    return described(text, notation, parsed, readings).toLocal8Bit();
                };

                if (values.size() > 1) {
                    QVERIFY2(values.size() == 2 && parsed.error == NumberError::Ambiguous,
                             why().constData());
                    QVERIFY2(parsed.asDecimal.value && parsed.asGrouped.value, why().constData());
                    QVERIFY2(values.contains(*parsed.asDecimal.value) &&
                                 values.contains(*parsed.asGrouped.value) &&
                                 *parsed.asDecimal.value != *parsed.asGrouped.value,
                             why().constData());
                } else if (values.size() == 1 && readings.first().groupsWithAComma) {
                    QVERIFY2(parsed.error == NumberError::UnreadGroupSeparator, why().constData());
                    QVERIFY2(parsed.groupSeparator == u"," &&
                                 parsed.asGrouped.value == values.first(),
                             why().constData());
                } else if (values.size() == 1) {
                    QVERIFY2(!parsed.error && parsed.value == values.first(), why().constData());
                } else {
                    // What no reading takes, the box may read only if it groups digits with a
                    // space or an apostrophe, which Qt reads only in the locale's own character.
                    QVERIFY2(parsed.error ||
                                 std::ranges::any_of(text,
                                                     [](QChar c) {
                                                         return c.category() ==
                                                                    QChar::Separator_Space ||
                                                                c == u'\'' || c == u'\u2019';
                                                     }) ||
                                 text.contains(u'.'),
                             why().constData());
                }
            }
        }
    }
}

// A text with an exponent is refused where the text before it is, for the same reason, and reads
// as that number times the power of ten otherwise.
void NumberLocalesTest::readsAnExponentAsAPowerOfTen()
{
    QLocale pointDecimal = QLocale::c();
    pointDecimal.setNumberOptions(QLocale::RejectGroupSeparator);
    for (const LocaleNotation& notation : std::as_const(notations)) {
        const QString decimalPoint = notation.locale.decimalPoint();
        const QString groupSeparator = notation.locale.groupSeparator();
        for (const QString& mantissa : std::as_const(mantissas)) {
            const ParsedNumber read = parseNumber(mantissa, decimalPoint, groupSeparator);
            for (const auto& [exponent, power] : exponents) {
                const ParsedNumber parsed =
                    parseNumber(mantissa + exponent, decimalPoint, groupSeparator);
                const QString why =
                    QStringLiteral("“%1%2” in %3").arg(mantissa, exponent, notation.names.first());
                QVERIFY2(parsed.error == read.error, qPrintable(why));
                if (!read.error) {
                    const double scaled = pointDecimal.toDouble(
                        QStringLiteral("%1e%2").arg(read.value, 0, 'g', 17).arg(power));
                    QVERIFY2(parsed.value == scaled, qPrintable(why));
                }
            }
        }
    }
}

// A plain ASCII number that reads alike everywhere, read without a locale, is what every locale
// reads.
void NumberLocalesTest::readsAlikeWhatReadsAlikeEverywhere()
{
    for (const QString& text : std::as_const(texts)) {
        const std::optional<double> alike = numberReadAlikeEverywhere(text);
        if (!alike)
            continue;
        for (const LocaleNotation& notation : std::as_const(notations)) {
            const QLocale& locale = notation.locale;
            const ParsedNumber parsed =
                parseNumber(text, locale.decimalPoint(), locale.groupSeparator());
            QVERIFY2(!parsed.error && parsed.value == *alike,
                     qPrintable(described(text, notation, parsed, readingsOf(text, locale))));
        }
    }
}

// Full-width forms, as an input method types them, and direction marks around a number, change
// nothing.
void NumberLocalesTest::readsOtherWidthsAndMarksAsTheirPlainForm()
{
    const auto fullWidth = [](QString text) {
        for (QChar& c : text)
            if (c >= u'!' && c <= u'~')
                c = QChar(static_cast<char16_t>(c.unicode() - u'!' + u'\uFF01'));
        return text;
    };
    const auto same = [](const ParsedNumber& a, const ParsedNumber& b) {
        return a.error == b.error && (a.error || a.value == b.value);
    };
    for (const LocaleNotation& notation : std::as_const(notations)) {
        const QString decimalPoint = notation.locale.decimalPoint();
        const QString groupSeparator = notation.locale.groupSeparator();
        for (const QString& text : std::as_const(mantissas)) {
            const ParsedNumber plain = parseNumber(text, decimalPoint, groupSeparator);
            for (const QString& dressed :
                 {fullWidth(text), "\u200F" + text + "\u200F", text + "\u200E"}) {
                const ParsedNumber parsed = parseNumber(dressed, decimalPoint, groupSeparator);
                QVERIFY2(
                    same(parsed, plain),
                    qPrintable(QStringLiteral("“%1” in %2").arg(dressed, notation.names.first())));
            }
        }
    }
}

// The conversion asks the user's locale for its separators, or needs none: either way it reads
// what the pure reading reads.
void NumberLocalesTest::readsAsTheUsersLocale()
{
    for (const LocaleNotation& notation : std::as_const(notations)) {
        QLocale::setDefault(notation.locale);
        for (const QString& text : std::as_const(mantissas)) {
            const ParsedNumber parsed =
                parseNumber(text, notation.locale.decimalPoint(), notation.locale.groupSeparator());
            const ParsedNumber read = readNumber(text);
            QCOMPARE(read.error, parsed.error);
            if (!parsed.error)
                QCOMPARE(read.value, parsed.value);
        }
    }
    QLocale::setDefault(QLocale::c());
}

QTEST_APPLESS_MAIN(NumberLocalesTest)
#include "test_number_locales.moc"
