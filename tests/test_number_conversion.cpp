// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "numbers/number_conversion.h"
#include "reporting/quoted_text.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(std::optional<NumberError>)

class NumberConversionTest : public QObject
{
    Q_OBJECT

private slots:
    void parsesWhatANumberLooksLike_data();
    void parsesWhatANumberLooksLike();
    void readsDigitGroupsWherePointGroups_data();
    void readsDigitGroupsWherePointGroups();
    void readsTheLocalesOwnGroups_data();
    void readsTheLocalesOwnGroups();
    void followsTheUserLocale();
    void readsWhatEachLocaleWrites_data();
    void readsWhatEachLocaleWrites();
    void quotesShortAndVisible_data();
    void quotesShortAndVisible();
    void megabyteTextsAreHandled();
};

void NumberConversionTest::parsesWhatANumberLooksLike_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<double>("value");
    QTest::addColumn<std::optional<NumberError>>("error");
    const std::optional<NumberError> none;
    const double max = std::numeric_limits<double>::max();

    // clang-format off
    QTest::newRow("integer") << "100" << "." << 100.0 << none;
    QTest::newRow("blanks around") << " \t 100  " << "." << 100.0 << none;
    QTest::newRow("plus") << "+2.5" << "." << 2.5 << none;
    QTest::newRow("minus") << "-2.5" << "." << -2.5 << none;
    QTest::newRow("point first") << ".5" << "." << 0.5 << none;
    QTest::newRow("point last") << "5." << "." << 5.0 << none;
    QTest::newRow("exponent") << "1.5E+3" << "." << 1500.0 << none;
    QTest::newRow("negative exponent") << "25e-1" << "." << 2.5 << none;
    QTest::newRow("largest double") << "1.7976931348623157e308" << "." << max << none;
    QTest::newRow("subnormal") << "4.9e-324" << "." << 4.9e-324 << none;
    QTest::newRow("locale comma") << "1,5" << "," << 1.5 << none;
    QTest::newRow("point in a comma locale") << "1.5" << "," << 1.5 << none;
    QTest::newRow("two-character separator") << "1::5" << "::" << 1.5 << none;
    QTest::newRow("Arabic-Indic digits") << "\u0661\u0662" << "." << 12.0 << none;
    QTest::newRow("Persian digits") << "\u06F1\u06F0\u06F0" << "." << 100.0 << none;
    QTest::newRow("Devanagari digits") << "\u0967\u0966\u0966" << "." << 100.0 << none;
    QTest::newRow("fullwidth digits") << "\uFF11" << "." << 1.0 << none;
    QTest::newRow("Arabic decimal separator") << "\u0663\u066B\u0665" << "\u066B" << 3.5 << none;
    QTest::newRow("ASCII digits, Arabic separator") << "3\u066B5" << "\u066B" << 3.5 << none;
    QTest::newRow("Arabic digits and exponent") << "\u0661e\u0663" << "." << 1000.0 << none;
    QTest::newRow("minus sign") << "\u22122.5" << "." << -2.5 << none;
    QTest::newRow("Arabic letter mark and minus") << "\u061C-\u0665" << "." << -5.0 << none;
    QTest::newRow("left-to-right mark and minus sign") << "\u200E\u2212\u06F5" << "." << -5.0 << none;
    QTest::newRow("minus between marks") << "\u200E-\u200E\u06F5" << "." << -5.0 << none;

    QTest::newRow("empty") << "" << "." << 0.0 << std::optional(NumberError::Empty);
    QTest::newRow("blanks only") << "  \t" << "." << 0.0 << std::optional(NumberError::Empty);
    const QStringList notNumbers{
        "abc", "1x", "x1", ".", "-", "+", "+-1", "1e", "1e+", "e5", "1.2.3", "1,5", "1 000",
        "0x10", "nan", "inf", "-infinity", "1_000", QString("1") + QChar(u'\0') + "2",
        // Digits of two scripts in one number, which no one writes.
        "1\u0662", "\u0661e3", "\u0661\u06F2",
        // Marks and signs where no sign is.
        "\u200E", "5\u200E", "\u200E\u200E5", "-\u200E\u200E5", "--5", "\u2212",
    };
    for (const QString& text : notNumbers)
        QTest::newRow(qPrintable("not a number: " + QString(text).replace(QChar(u'\0'), "\\0")))
            << text << "." << 0.0 << std::optional(NumberError::NotANumber);
    QTest::newRow("two commas in a comma locale") << "1,,5" << "," << 0.0
                                                  << std::optional(NumberError::NotANumber);
    for (const char* text : {"1e309", "-1e309", "1e-400", "1e99999999999999999999"})
        QTest::newRow(qPrintable(QString("out of range: ") + text))
            << text << "." << 0.0 << std::optional(NumberError::OutOfRange);
    // clang-format on
}

void NumberConversionTest::parsesWhatANumberLooksLike()
{
    QFETCH(QString, text);
    QFETCH(QString, decimalPoint);
    QFETCH(double, value);
    QFETCH(std::optional<NumberError>, error);
    const ParsedNumber parsed = parseNumber(text, decimalPoint, u"");
    QCOMPARE(parsed.error, error);
    if (!error)
        QCOMPARE(parsed.value, value);
}

// As where the locale writes a thousand and a half "1.000,5".
void NumberConversionTest::readsDigitGroupsWherePointGroups_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<std::optional<NumberError>>("error");
    const std::optional<NumberError> none;
    const std::optional ambiguous(NumberError::Ambiguous);

    // clang-format off
    QTest::newRow("decimal comma") << "1,5" << 1.5 << none;
    QTest::newRow("a point that cannot group") << "-1.5" << -1.5 << none;
    QTest::newRow("four digits after the point") << "1.0000" << 1.0 << none;
    QTest::newRow("four digits before the point") << "1000.000" << 1000.0 << none;
    QTest::newRow("a zero before the point") << "0.500" << 0.5 << none;
    QTest::newRow("a leading zero") << "01.000" << 1.0 << none; // a group never starts with one
    QTest::newRow("grouped with a decimal comma") << "1.000,5" << 1000.5 << none;
    QTest::newRow("two groups") << "-1.000.000" << -1.0e6 << none;
    QTest::newRow("groups, comma and exponent") << "+12.345,5e-1" << 12345.5e-1 << none;
    QTest::newRow("grouped out of range") << "1.000.000,5e308" << 0.0
                                          << std::optional(NumberError::OutOfRange);

    QTest::newRow("a thousand or one") << "-1.000" << 0.0 << ambiguous;
    QTest::newRow("twelve thousand or twelve") << "12.345" << 0.0 << ambiguous;
    QTest::newRow("with an exponent") << "1.000e2" << 0.0 << ambiguous;
    QTest::newRow("with blanks") << " 999.999 " << 0.0 << ambiguous;

    for (const char* text : {"1.00,5", "1.0000,5", "1.000.5", "1,000.5", "1..000", "1.000.", ".000,5",
                             "1.000,5,5", "1.000,5.5", "1.00.000"})
        QTest::newRow(qPrintable(QString("not a number: ") + text))
            << text << 0.0 << std::optional(NumberError::NotANumber);
    // clang-format on
}

void NumberConversionTest::readsDigitGroupsWherePointGroups()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(std::optional<NumberError>, error);
    const ParsedNumber parsed = parseNumber(text, u",", u".");
    QCOMPARE(parsed.error, error);
    if (!error)
        QCOMPARE(parsed.value, value);
}

// Separators that are never a decimal point, with the characters a person types for them.
void NumberConversionTest::readsTheLocalesOwnGroups_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QString>("groupSeparator");
    QTest::addColumn<double>("value");
    QTest::addColumn<std::optional<NumberError>>("error");
    const std::optional<NumberError> none;
    const std::optional notANumber(NumberError::NotANumber);
    const QString french = "\u202F"; // Qt's, a narrow no-break space
    const QString swiss = "\u2019";
    const QString arabic = "\u066C";

    // clang-format off
    QTest::newRow("French, a space") << "1 000,5" << "," << french << 1000.5 << none;
    QTest::newRow("French, a no-break space") << "1\u00A0000,5" << "," << french << 1000.5 << none;
    QTest::newRow("French, its own") << "-1\u202F000\u202F000" << "," << french << -1.0e6 << none;
    QTest::newRow("French, no groups") << "1000,5" << "," << french << 1000.5 << none;
    QTest::newRow("French, blanks around") << " 12 345 " << "," << french << 12345.0 << none;
    QTest::newRow("Swiss, an apostrophe") << "1'000.5" << "." << swiss << 1000.5 << none;
    QTest::newRow("Swiss, its own") << "1\u2019000" << "." << swiss << 1000.0 << none;
    QTest::newRow("Arabic") << "\u0661\u066C\u0660\u0660\u0660\u066B\u0665" << "\u066B" << arabic
                            << 1000.5 << none;
    QTest::newRow("Persian") << "\u06F1\u06F0\u066C\u06F0\u06F0\u06F0" << "\u066B" << arabic
                             << 10000.0 << none;

    QTest::newRow("French, a group of two") << "1 00" << "," << french << 0.0 << notANumber;
    QTest::newRow("French, two spaces") << "1  000" << "," << french << 0.0 << notANumber;
    QTest::newRow("French, a tab") << "1\t000" << "," << french << 0.0 << notANumber;
    QTest::newRow("French, after the comma") << "1,000 5" << "," << french << 0.0 << notANumber;
    QTest::newRow("Swiss, a leading zero") << "0'000" << "." << swiss << 0.0 << notANumber;
    QTest::newRow("Swiss, a space") << "1 000" << "." << swiss << 0.0 << notANumber;
    QTest::newRow("Arabic, mixed scripts") << "1\u066C\u0660\u0660\u0660" << "\u066B" << arabic
                                           << 0.0 << notANumber;
    // clang-format on
}

void NumberConversionTest::readsTheLocalesOwnGroups()
{
    QFETCH(QString, text);
    QFETCH(QString, decimalPoint);
    QFETCH(QString, groupSeparator);
    QFETCH(double, value);
    QFETCH(std::optional<NumberError>, error);
    const ParsedNumber parsed = parseNumber(text, decimalPoint, groupSeparator);
    QCOMPARE(parsed.error, error);
    if (!error)
        QCOMPARE(parsed.value, value);
}

void NumberConversionTest::followsTheUserLocale()
{
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(readNumber("1,5").value, 1.5);
    QCOMPARE(readNumber("1.5").value, 1.5);
    QCOMPARE(readNumber("1.000,5").value, 1000.5);
    QCOMPARE(readNumber("-1.000").error, NumberError::Ambiguous);

    // Where the point never groups digits it is the decimal point, and nothing else groups them.
    for (const QLocale::Language language : {QLocale::C, QLocale::English}) {
        QLocale::setDefault(QLocale(language));
        QCOMPARE(readNumber("-1.000").value, -1.0);
        QVERIFY(readNumber("1,000").error);
    }
    QVERIFY(readNumber("1,5").error);

    // Nor is a comma read as grouping where the locale groups with one: where it is the decimal
    // point, "1,5" is one and a half.
    QLocale::setDefault(QLocale("hi_IN"));
    QVERIFY(readNumber("1,000").error);
    QCOMPARE(readNumber("\u0967\u0966\u0966").value, 100.0);
    QLocale::setDefault(QLocale("ar_EG"));
    QCOMPARE(readNumber("\u0661\u0660\u0660").value, 100.0);
    QCOMPARE(readNumber("100").value, 100.0);
    QCOMPARE(readNumber("\u0663\u066B\u0665").value, 3.5);
    QCOMPARE(readNumber("3.5").value, 3.5);
    QLocale::setDefault(QLocale("fr_FR"));
    QCOMPARE(readNumber("1 000,5").value, 1000.5);
    QLocale::setDefault(QLocale("de_CH"));
    QCOMPARE(readNumber("1'000").value, 1000.0);
    QLocale::setDefault(QLocale::c());
    QVERIFY(readNumber("1 000").error);
}

// A number as the locale writes it, in a message or anywhere, is one the box reads, except where
// it is grouped with a point or a comma, the decimal point of other locales: "10.000" could be ten.
void NumberConversionTest::readsWhatEachLocaleWrites_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* name : {"C", "en_US", "de_DE", "de_CH", "fr_FR", "ar_EG", "ar_SA", "fa_IR",
                             "ps_AF", "ur_PK", "hi_IN", "mr_IN", "ne_NP", "bn_BD", "my_MM"})
        QTest::newRow(name) << name;
}

void NumberConversionTest::readsWhatEachLocaleWrites()
{
    QFETCH(QString, locale);
    const QLocale written(locale);
    QLocale::setDefault(written);
    const QString groupSeparator = written.groupSeparator();
    const bool groupsUnread = groupSeparator == u"." || groupSeparator == u",";
    for (const double value : {100.0, 3.5, -2.25, 10000.0, -1234567.5}) {
        const QString text = written.toString(value, 'f', QLocale::FloatingPointShortest);
        const ParsedNumber read = readNumber(text);
        if (read.error)
            QVERIFY2(groupsUnread && text.contains(groupSeparator), qPrintable(text));
        else
            QCOMPARE(read.value, value);
    }
    QLocale::setDefault(QLocale::c());
}

void NumberConversionTest::quotesShortAndVisible_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    // clang-format off
    QTest::newRow("plain") << "abc" << "\u201Cabc\u201D";
    QTest::newRow("control characters") << "a\nb\u0007" << "\u201Ca\uFFFDb\uFFFD\u201D";
    QTest::newRow("forty characters stay whole") << QString(40, u'x') << "\u201C" + QString(40, u'x') + "\u201D";
    QTest::newRow("longer is cut") << QString(41, u'x') << "\u201C" + QString(39, u'x') + "\u2026\u201D";
    // A character outside the basic plane is two UTF-16 units; the cut never splits them.
    QTest::newRow("cut before a pair") << QString(38, u'x') + "\U0001F680" + "yyy"
                                       << "\u201C" + QString(38, u'x') + "\u2026\u201D";
    // clang-format on
}

void NumberConversionTest::quotesShortAndVisible()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(quotedForMessage(text), quoted);
}

void NumberConversionTest::megabyteTextsAreHandled()
{
    const qsizetype megabyte = 1 << 20;
    QCOMPARE(parseNumber(QString(megabyte, u'9'), u".", u"").error, NumberError::OutOfRange);
    QCOMPARE(parseNumber("0." + QString(megabyte, u'0') + "1", u".", u"").error,
             NumberError::OutOfRange);
    QCOMPARE(parseNumber("1." + QString(megabyte, u'0'), u".", u"").value, 1.0);
    QCOMPARE(parseNumber(QString(megabyte, u'9') + "x", u".", u"").error, NumberError::NotANumber);
    QCOMPARE(parseNumber(QString(megabyte, u' '), u".", u"").error, NumberError::Empty);
    QString thousands = "1";
    while (thousands.size() < megabyte)
        thousands += ".000";
    QCOMPARE(parseNumber(thousands, u",", u".").error, NumberError::OutOfRange);
}

QTEST_APPLESS_MAIN(NumberConversionTest)
#include "test_number_conversion.moc"
