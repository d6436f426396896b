// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "failure.h"
#include "number_conversion.h"

#include <QLocale>
#include <QTest>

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
    void followsTheUserLocale();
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

    QTest::newRow("empty") << "" << "." << 0.0 << std::optional(NumberError::Empty);
    QTest::newRow("blanks only") << "  \t" << "." << 0.0 << std::optional(NumberError::Empty);
    const QStringList notNumbers{
        "abc", "1x", "x1", ".", "-", "+", "+-1", "1e", "1e+", "e5", "1.2.3", "1,5", "1 000",
        "0x10", "nan", "inf", "-infinity", "1_000", "\u0661\u0662", "\uFF11", QString("1") + QChar(u'\0') + "2",
    };
    for (const QString& text : notNumbers)
        QTest::newRow(qPrintable("not a number: " + QString(text).replace(QChar(u'\0'), "\\0")))
            << text << "." << 0.0 << std::optional(NumberError::NotANumber);
    QTest::newRow("two commas in a comma locale") << "1,,5" << "," << 0.0
                                                  << std::optional(NumberError::NotANumber);
    for (const char* text : {"1e309", "-1e309", "1e-400", "1e99999999999999999999"})
        QTest::newRow(qPrintable(QString("out of range: ") + text))
            << text << "." << 0.0 << std::optional(NumberError::OutOfRange);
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

void NumberConversionTest::followsTheUserLocale()
{
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(textToDouble("1,5", "speed"), 1.5);
    QCOMPARE(textToDouble("1.5", "speed"), 1.5);
    QCOMPARE(textToDouble("1.000,5", "speed"), 1000.5);
    try {
        textToDouble("-1.000", "speed");
        QFAIL("an ambiguous text was read");
    } catch (const Failure& failure) {
        QCOMPARE(failure.message(), "The speed \u201C-1.000\u201D can be read as \u201C-1000\u201D or "
                                    "as \u201C-1,000\u201D: type one of those.");
    }

    // Where the point never groups digits it is the decimal point, and nothing else groups them.
    for (const QLocale::Language language : {QLocale::C, QLocale::English}) {
        QLocale::setDefault(QLocale(language));
        QCOMPARE(textToDouble("-1.000", "speed"), -1.0);
        QVERIFY_THROWS_EXCEPTION(Failure, textToDouble("1,000", "speed"));
    }
    QVERIFY_THROWS_EXCEPTION(Failure, textToDouble("1,5", "speed"));
}

void NumberConversionTest::quotesShortAndVisible_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << "abc" << "\u201Cabc\u201D";
    QTest::newRow("control characters") << "a\nb\u0007" << "\u201Ca\uFFFDb\uFFFD\u201D";
    QTest::newRow("forty characters stay whole") << QString(40, u'x') << "\u201C" + QString(40, u'x') + "\u201D";
    QTest::newRow("longer is cut") << QString(41, u'x') << "\u201C" + QString(39, u'x') + "\u2026\u201D";
    // A character outside the basic plane is two UTF-16 units; the cut never splits them.
    QTest::newRow("cut before a pair") << QString(38, u'x') + "\U0001F680" + "yyy"
                                       << "\u201C" + QString(38, u'x') + "\u2026\u201D";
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
    QCOMPARE(parseNumber("0." + QString(megabyte, u'0') + "1", u".", u"").error, NumberError::OutOfRange);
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
