// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "form1_layout.h"
#include "numbers/number_conversion.h"
#include "reporting/messages.h"
#include "reporting/quoted_text.h"

#include <QLineEdit>

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

// Checks how typed text becomes a double or a named reason for refusal, and how that refusal is
// worded for the person. It works at three depths: parseNumber gets its separators as arguments,
// readNumber takes them from the default QLocale, and numberReadAlikeEverywhere uses no locale.
// Most tests are pairs, a table of rows and a slot that runs once for each row. The default locale
// is shared by the whole process, so tests that change it set it back to C at their end. The
// optional types are declared as metatypes because test columns are stored by metatype.
Q_DECLARE_METATYPE(std::optional<NumberError>)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// What the program tells the person of a speed it refused: the speed box's sentences, which name
// it by its label.
QString refusal(const ParsedNumber& number, const QString& text)
{
    // A real line edit stands in for the form's own. Its object name is the same key that
    // labelCaptionOf gets below, so the control and the caption belong to one box.
    QLineEdit box;
    box.setObjectName("txtSpeed");
    // A QLineEdit cannot be copied, so the sentences refer to the local box and are good only
    // until this function returns. The finished message leaves by value.
    const ControlSentences sentences{.formName = form1Definition().name,
                                     .formsOwn = form1Definition().messages,
                                     .control = box,
                                     .labelCaption = labelCaptionOf("txtSpeed")};
    return numberFailure(sentences, number, text);
}

// The speed box as the English messages name it.
QString speedBox()
{
    // The caption is fetched rather than written out, so the expected messages follow a change of
    // the label. The curly quotes are part of what the messages show.
    return u'\u201C' + labelCaptionOf("txtSpeed") + u'\u201D';
}

} // namespace

// QTest calls the private slots in the order they stand here. A slot ending in _data is not a test
// of its own: it runs first and fills the table for the slot of the same name, so the two names
// must stay matched when either is renamed.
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
    void namesWhatARefusedTextCouldMean_data();
    void namesWhatARefusedTextCouldMean();
    void readsInTheUsersLocale_data();
    void readsInTheUsersLocale();
    void refusesInTheUsersLocale_data();
    void refusesInTheUsersLocale();
    void readsPlainTextsWithoutALocale_data();
    void readsPlainTextsWithoutALocale();
    void remembersOnlyWhatReadsAlikeEverywhere();
    void followsTheSystemLocale();
    void readsWhatEachLocaleWrites_data();
    void readsWhatEachLocaleWrites();
    void quotesShortAndVisible_data();
    void quotesShortAndVisible();
    void megabyteTextsAreHandled();
};

// Rows give the text, the decimal separator and the expected outcome; the test passes an empty
// group separator for all of them. Where an error is expected, the 0.0 in the value column only
// fills the place and is not compared.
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
    // The two ends of the range must still be read: the largest finite double here, and in the
    // next row a subnormal close to the smallest positive one. The rows for 1e309 and 1e-400
    // further down lie just outside and are refused.
    QTest::newRow("largest double") << "1.7976931348623157e308" << "." << max << none;
    QTest::newRow("subnormal") << "4.9e-324" << "." << 4.9e-324 << none;
    QTest::newRow("locale comma") << "1,5" << "," << 1.5 << none;
    QTest::newRow("point in a comma locale") << "1.5" << "," << 1.5 << none;
    // The decimal separator is a text, not one character, so a parser that looked only at its
    // first character would fail here.
    QTest::newRow("two-character separator") << "1::5" << "::" << 1.5 << none;
    QTest::newRow("Arabic-Indic digits") << "\u0661\u0662" << "." << 12.0 << none;
    QTest::newRow("Persian digits") << "\u06F1\u06F0\u06F0" << "." << 100.0 << none;
    QTest::newRow("Devanagari digits") << "\u0967\u0966\u0966" << "." << 100.0 << none;
    QTest::newRow("fullwidth digits") << "\uFF11" << "." << 1.0 << none;
    QTest::newRow("Arabic decimal separator") << "\u0663\u066B\u0665" << "\u066B" << 3.5 << none;
    QTest::newRow("ASCII digits, Arabic separator") << "3\u066B5" << "\u066B" << 3.5 << none;
    // Reads as 1e3. The exponent's digits count for the one-script rule too: the same text with an
    // ASCII 3 is among the refused ones.
    QTest::newRow("Arabic digits and exponent") << "\u0661e\u0663" << "." << 1000.0 << none;
    QTest::newRow("minus sign") << "\u22122.5" << "." << -2.5 << none;
    // Direction marks are accepted in fixed places: one before the sign, one between sign and
    // digits, one after the last digit. Two in a row are refused in each of these places, as the
    // list below shows.
    QTest::newRow("Arabic letter mark and minus") << "\u061C-\u0665" << "." << -5.0 << none;
    QTest::newRow("left-to-right mark and minus sign") << "\u200E\u2212\u06F5" << "." << -5.0 << none;
    QTest::newRow("minus between marks") << "\u200E-\u200E\u06F5" << "." << -5.0 << none;
    QTest::newRow("right-to-left mark after") << "\u0661\u0665\u200F" << "." << 15.0 << none;
    QTest::newRow("left-to-right mark after") << "5\u200E" << "." << 5.0 << none;
    QTest::newRow("minus sign in the exponent") << "25e\u22121" << "." << 2.5 << none;
    // Fullwidth forms of digits, point, sign, exponent letter and comma count as their ASCII
    // counterparts. That is also why a fullwidth 1 followed by ASCII "00" is 100 and not a mixture
    // of scripts.
    QTest::newRow("fullwidth point") << "\uFF11\uFF0E\uFF15" << "." << 1.5 << none;
    QTest::newRow("fullwidth minus") << "\uFF0D\uFF11\uFF15" << "." << -15.0 << none;
    QTest::newRow("fullwidth exponent") << "\uFF11\uFF45\uFF0B\uFF13" << "." << 1000.0 << none;
    QTest::newRow("fullwidth comma") << "\uFF11\uFF0C\uFF15" << "," << 1.5 << none;
    QTest::newRow("small full stop") << "1\uFE525" << "." << 1.5 << none;
    QTest::newRow("fullwidth and ASCII digits") << "\uFF11" "00" << "." << 100.0 << none;

    // Nothing typed has its own error, apart from NotANumber, and blanks alone count as nothing
    // typed.
    QTest::newRow("empty") << "" << "." << 0.0 << std::optional(NumberError::Empty);
    QTest::newRow("blanks only") << "  \t" << "." << 0.0 << std::optional(NumberError::Empty);
    // Includes spellings that C's own conversion functions accept, such as hexadecimal, nan and
    // inf. "1,5" is refused because the point is the decimal separator in these rows. The text
    // with a NUL is put together from pieces, since a QString made from a C string literal ends at
    // the first NUL.
    const QStringList notNumbers{
        "abc", "1x", "x1", ".", "-", "+", "+-1", "1e", "1e+", "e5", "1.2.3", "1,5",
        "0x10", "nan", "inf", "-infinity", "1_000", QString("1") + QChar(u'\0') + "2",
        // Digits of two scripts in one number, which no one writes.
        "1\u0662", "\u0661e3", "\u0661\u06F2",
        // Marks and signs where no sign is.
        "\u200E", "\u200E\u200E5", "-\u200E\u200E5", "5\u200E\u200E", "--5", "\u2212",
        // Forms whose compatibility folding would be another number: 102, 12, ½.
        "10\u00B2", "1\u2082", "\u00BD", "\u2460", "1\u20245",
        // Invisible marks within a number.
        "1\u200B000", "1\u200F5",
    };
    // The row name passes through a C string, which a NUL would cut short. The name therefore
    // shows \0 as two visible characters, while the text under test keeps the real one.
    for (const QString& text : notNumbers)
        QTest::newRow(qPrintable("not a number: " + QString(text).replace(QChar(u'\0'), "\\0")))
            << text << "." << 0.0 << std::optional(NumberError::NotANumber);
    QTest::newRow("two commas in a comma locale") << "1,,5" << "," << 0.0
                                                  << std::optional(NumberError::NotANumber);
    // Too small is refused like too large: 1e-400 is not zero, so it must not quietly become 0.
    // The last exponent does not fit a 64-bit integer and still has to come out as OutOfRange, not
    // as a wrapped or malformed number.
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
    // The value is compared only for accepted texts. QCOMPARE on two doubles allows a small
    // relative difference, so this does not check the last bit.
    if (!error)
        QCOMPARE(parsed.value, value);
}

// As where the locale writes a thousand and a half "1.000,5".
void NumberConversionTest::readsDigitGroupsWherePointGroups_data()
{
    // A point is ambiguous here when one to three digits, not starting with zero, stand before it,
    // exactly three stand after it, and nothing else settles its meaning. "12.345" may be 12345 or
    // 12.345, whereas "1.0000", "1000.000" and "0.500" have the wrong shape for groups and can
    // only be decimals.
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
    // A decimal comma later in the text proves that the point groups, so this is 1000.5 without
    // any doubt. In the next row two points prove the same, since a number has only one decimal
    // separator.
    QTest::newRow("grouped with a decimal comma") << "1.000,5" << 1000.5 << none;
    QTest::newRow("two groups") << "-1.000.000" << -1.0e6 << none;
    // Groups, decimal comma and exponent together: 12345.5 times 0.1, which is 1234.55.
    QTest::newRow("groups, comma and exponent") << "+12.345,5e-1" << 12345.5e-1 << none;
    // The form is good and only the size is not, about 1e314, so the error is OutOfRange rather
    // than NotANumber.
    QTest::newRow("grouped out of range") << "1.000.000,5e308" << 0.0
                                          << std::optional(NumberError::OutOfRange);

    QTest::newRow("a thousand or one") << "-1.000" << 0.0 << ambiguous;
    QTest::newRow("twelve thousand or twelve") << "12.345" << 0.0 << ambiguous;
    // An exponent does not settle the question: this is 100 with a decimal point and 100000 with a
    // group.
    QTest::newRow("with an exponent") << "1.000e2" << 0.0 << ambiguous;
    QTest::newRow("with blanks") << " 999.999 " << 0.0 << ambiguous;

    // Once a text can only be meant as grouped, each group after the first needs exactly three
    // digits, and no group may follow the decimal comma. "1.0000,5" fails for its four digits,
    // although "1.0000" alone is read as 1.
    for (const char* text : {"1.00,5", "1.0000,5", "1.000.5", "1..000", "1.000.", ".000,5",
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
    // The comma is passed as decimal separator and the point as group separator. Swapping the two
    // arguments would turn the ambiguous rows into plain decimals.
    const ParsedNumber parsed = parseNumber(text, u",", u".");
    QCOMPARE(parsed.error, error);
    if (!error)
        QCOMPARE(parsed.value, value);
}

// Separators that are never a decimal point, with the characters a person types for them.
void NumberConversionTest::readsTheLocalesOwnGroups_data()
{
    // The group separator is a column here because each kind accepts its own look-alikes: a space
    // separator takes several widths of space, and the curly apostrophe takes the straight one.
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
    // The outer blanks are dropped and the inner one groups, so the same character has two roles
    // in one text.
    QTest::newRow("French, blanks around") << " 12 345 " << "," << french << 12345.0 << none;
    QTest::newRow("French, a figure space") << "1\u2007000" << "," << french << 1000.0 << none;
    QTest::newRow("French, a thin space") << "1\u2009000,5" << "," << french << 1000.5 << none;
    QTest::newRow("French, an ideographic space") << "1\u3000000" << "," << french << 1000.0 << none;
    // With a space as the locale's separator, a point can still be the decimal one: a single digit
    // after it cannot be a group. The two rows that follow show points as groups in the same
    // locale, where a second point or a decimal comma proves it.
    QTest::newRow("French, a decimal point") << "1 000.5" << "," << french << 1000.5 << none;
    QTest::newRow("French, points grouping") << "1.000.000" << "," << french << 1.0e6 << none;
    QTest::newRow("French, a point grouping") << "1.000,5" << "," << french << 1000.5 << none;
    QTest::newRow("Portuguese, a space") << "1 000" << "," << "\u00A0" << 1000.0 << none;
    QTest::newRow("Swiss, an apostrophe") << "1'000.5" << "." << swiss << 1000.5 << none;
    QTest::newRow("Swiss, its own") << "1\u2019000" << "." << swiss << 1000.0 << none;
    QTest::newRow("Arabic") << "\u0661\u066C\u0660\u0660\u0660\u066B\u0665" << "\u066B" << arabic
                            << 1000.5 << none;
    QTest::newRow("Persian") << "\u06F1\u06F0\u066C\u06F0\u06F0\u06F0" << "\u066B" << arabic
                             << 10000.0 << none;

    // The refused rows mark the limits: a group needs three digits, one separator stands between
    // groups, and a tab or a zero-width space is not taken for a space although it may look like
    // one or like nothing.
    QTest::newRow("French, a group of two") << "1 00" << "," << french << 0.0 << notANumber;
    QTest::newRow("French, two spaces") << "1  000" << "," << french << 0.0 << notANumber;
    QTest::newRow("French, a tab") << "1\t000" << "," << french << 0.0 << notANumber;
    QTest::newRow("French, a zero-width space") << "1\u200B000" << "," << french << 0.0 << notANumber;
    QTest::newRow("French, after the comma") << "1,000 5" << "," << french << 0.0 << notANumber;
    // The first group may not start with a zero, so this is no spelling of 0.
    QTest::newRow("Swiss, a leading zero") << "0'000" << "." << swiss << 0.0 << notANumber;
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

// What a message needs to name the readings of a refused text, or the separator it does not read.
void NumberConversionTest::namesWhatARefusedTextCouldMean_data()
{
    // An Ambiguous text carries two readings and no separator. An UnreadGroupSeparator text
    // carries only the grouped reading, together with the separator that was not read. The columns
    // left empty or without a value check that nothing more is filled in.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QString>("groupSeparator");
    QTest::addColumn<NumberError>("error");
    QTest::addColumn<QString>("asDecimal");
    QTest::addColumn<std::optional<double>>("decimalValue");
    QTest::addColumn<QString>("asGrouped");
    QTest::addColumn<std::optional<double>>("groupedValue");
    QTest::addColumn<QString>("separator");
    const NumberError ambiguous = NumberError::Ambiguous;
    const NumberError unread = NumberError::UnreadGroupSeparator;
    const std::optional<double> none;

    // clang-format off
    QTest::newRow("German") << "-1.000" << "," << "." << ambiguous << "-1,000" << std::optional(-1.0) << "-1000" << std::optional(-1000.0) << "";
    QTest::newRow("Portuguese") << "1.000" << "," << "\u00A0" << ambiguous << "1,000" << std::optional(1.0) << "1000" << std::optional(1000.0) << "";
    QTest::newRow("French") << "12.345" << "," << "\u202F" << ambiguous << "12,345" << std::optional(12.345) << "12345" << std::optional(12345.0) << "";
    // The space is certainly a group and only the point is in doubt, so the space is gone from
    // both readings: "1000,000" is 1000 and "1000000" is a million.
    QTest::newRow("French, spaces and a point") << "1 000.000" << "," << "\u202F" << ambiguous << "1000,000" << std::optional(1000.0) << "1000000" << std::optional(1.0e6) << "";
    // The readings are written with ASCII digits for fullwidth input, while the Arabic row below
    // keeps its own digits and takes the locale's decimal separator.
    QTest::newRow("French, fullwidth") << "\uFF11\uFF0E\uFF10\uFF10\uFF10" << "," << "\u202F" << ambiguous << "1,000" << std::optional(1.0) << "1000" << std::optional(1000.0) << "";
    QTest::newRow("Arabic") << "\u0661.\u0660\u0660\u0660" << "\u066B" << "\u066C" << ambiguous << "\u0661\u066B\u0660\u0660\u0660" << std::optional(1.0) << "\u0661\u0660\u0660\u0660" << std::optional(1000.0) << "";
    QTest::newRow("an exponent") << "1.000e2" << "," << "." << ambiguous << "1,000e2" << std::optional(100.0) << "1000e2" << std::optional(1.0e5) << "";
    // As a decimal this is 1e306, but grouped it would be 1e309, beyond a double. The text is
    // still ambiguous; the second reading keeps its spelling and has no value.
    QTest::newRow("one reading out of range") << "1.000e306" << "," << "." << ambiguous << "1,000e306" << std::optional(1.0e306) << "1000e306" << none << "";

    // The comma is this locale's own group separator and is refused all the same, because
    // elsewhere "1,000" is one. The error names the comma so that a message can say what to leave
    // out.
    QTest::newRow("English, a comma") << "1,000" << "." << "," << unread << "" << none << "1000" << std::optional(1000.0) << ",";
    // Groups of two before a last group of three are recognised as grouping, so the person is told
    // about the comma instead of being told that this is not a number.
    QTest::newRow("Indian") << "1,00,000" << "." << "," << unread << "" << none << "100000" << std::optional(1.0e5) << ",";
    QTest::newRow("English, and a decimal point") << "-1,000.5" << "." << "," << unread << "" << none << "-1000.5" << std::optional(-1000.5) << ",";
    QTest::newRow("English, points") << "1.000.000" << "." << "," << unread << "" << none << "1000000" << std::optional(1.0e6) << ".";
    QTest::newRow("English, a space") << "1 000" << "." << "," << unread << "" << none << "1000" << std::optional(1000.0) << " ";
    QTest::newRow("English, a no-break space") << "1\u00A0000" << "." << "," << unread << "" << none << "1000" << std::optional(1000.0) << "\u00A0";
    QTest::newRow("English, an apostrophe") << "1\u2019000" << "." << "," << unread << "" << none << "1000" << std::optional(1000.0) << "\u2019";
    // The separator is reported in its ASCII form, not as typed. The spaces and the curly
    // apostrophe in the rows above are reported unchanged.
    QTest::newRow("English, a fullwidth comma") << "\uFF11\uFF0C\uFF10\uFF10\uFF10" << "." << "," << unread << "" << none << "1000" << std::optional(1000.0) << ",";
    QTest::newRow("German, commas") << "1,000,000" << "," << "." << unread << "" << none << "1000000" << std::optional(1.0e6) << ",";
    // The comma stands before the point, so it can only group, even though it is the decimal
    // separator here. The reading keeps the point, since "1000.5" can itself be typed in this
    // locale.
    QTest::newRow("German, a comma and a point") << "1,000.5" << "," << "." << unread << "" << none << "1000.5" << std::optional(1000.5) << ",";
    QTest::newRow("Swiss, a space") << "1 000" << "." << "\u2019" << unread << "" << none << "1000" << std::optional(1000.0) << " ";
    // clang-format on
}

void NumberConversionTest::namesWhatARefusedTextCouldMean()
{
    QFETCH(QString, text);
    QFETCH(QString, decimalPoint);
    QFETCH(QString, groupSeparator);
    QFETCH(NumberError, error);
    QFETCH(QString, asDecimal);
    QFETCH(std::optional<double>, decimalValue);
    QFETCH(QString, asGrouped);
    QFETCH(std::optional<double>, groupedValue);
    QFETCH(QString, separator);
    const ParsedNumber parsed = parseNumber(text, decimalPoint, groupSeparator);
    QCOMPARE(parsed.error, error);
    QCOMPARE(parsed.asDecimal.text, asDecimal);
    QCOMPARE(parsed.asDecimal.value, decimalValue);
    QCOMPARE(parsed.asGrouped.text, asGrouped);
    QCOMPARE(parsed.asGrouped.value, groupedValue);
    QCOMPARE(parsed.groupSeparator, separator);
    // What a message offers to type reads as that number alone.
    for (const NumberReading& reading : {parsed.asDecimal, parsed.asGrouped}) {
        // No value means that this reading was not given or is out of range, so there is nothing
        // to type back.
        if (!reading.value)
            continue;
        // Parsing the offered text again under the same separators guards against advice that is
        // itself refused. In German "-1,000" has to come back as -1, without another question
        // about a thousand.
        const ParsedNumber typed = parseNumber(reading.text, decimalPoint, groupSeparator);
        QCOMPARE(typed.error, std::nullopt);
        QCOMPARE(typed.value, *reading.value);
    }
}

void NumberConversionTest::readsInTheUsersLocale_data()
{
    // The same rules as above, now with the separators that Qt supplies for real locales rather
    // than with chosen ones.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // clang-format off
    QTest::newRow("German, a comma") << "de_DE" << "1,5" << 1.5;
    QTest::newRow("German, a point") << "de_DE" << "1.5" << 1.5;
    QTest::newRow("German, grouped") << "de_DE" << "1.000,5" << 1000.5;
    QTest::newRow("German, a thousand") << "de_DE" << "1000" << 1000.0;
    // The text that is ambiguous in German is plainly -1 here and in English, because the point is
    // the decimal separator of both locales.
    QTest::newRow("C, a point and three digits") << "C" << "-1.000" << -1.0;
    QTest::newRow("English, a point and three digits") << "en_US" << "-1.000" << -1.0;
    QTest::newRow("English, fullwidth") << "en_US" << "\uFF0D\uFF11\uFF0E\uFF15" << -1.5;
    QTest::newRow("Portuguese, a comma") << "pt_PT" << "1,5" << 1.5;
    QTest::newRow("Portuguese, a thousand") << "pt_PT" << "1000" << 1000.0;
    QTest::newRow("Portuguese, grouped with points") << "pt_PT" << "1.000.000" << 1.0e6;
    QTest::newRow("French, a space") << "fr_FR" << "1 000,5" << 1000.5;
    QTest::newRow("French, a figure space") << "fr_FR" << "1\u2007000" << 1000.0;
    QTest::newRow("French, a thin space") << "fr_FR" << "1\u2009000" << 1000.0;
    QTest::newRow("French, a decimal point") << "fr_FR" << "1 000.5" << 1000.5;
    QTest::newRow("French, a minus sign in the exponent") << "fr_FR" << "25e\u22121" << 2.5;
    QTest::newRow("Swiss, an apostrophe") << "de_CH" << "1'000" << 1000.0;
    QTest::newRow("Hindi digits") << "hi_IN" << "\u0967\u0966\u0966" << 100.0;
    QTest::newRow("Arabic digits") << "ar_EG" << "\u0661\u0660\u0660" << 100.0;
    QTest::newRow("Arabic, a mark after") << "ar_EG" << "\u0661\u0665\u200F" << 15.0;
    QTest::newRow("Arabic, ASCII digits") << "ar_EG" << "100" << 100.0;
    QTest::newRow("Arabic decimal separator") << "ar_EG" << "\u0663\u066B\u0665" << 3.5;
    QTest::newRow("Arabic, a point") << "ar_EG" << "3.5" << 3.5;
    // clang-format on
}

void NumberConversionTest::readsInTheUsersLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    // readNumber takes no locale argument; the default set here is how the row's locale reaches
    // it.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(readNumber(text).value, value);
    QLocale::setDefault(QLocale::c());
}

void NumberConversionTest::refusesInTheUsersLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // One sentence serves four locales: they share the decimal comma, and the readings are written
    // without their differing group separators.
    const QString thousandOrOne = "The number \u201C1.000\u201D in the box " + speedBox() +
                                  " can be read as \u201C1000\u201D or as \u201C1,000\u201D: "
                                  "type one of those.";
    // Filled in with arg, once for English and once for Hindi, whose groups differ in size but use
    // the same comma.
    const QString groupedWithAComma = "The number \u201C%1\u201D in the box " + speedBox() +
                                      " groups its digits with \u201C,\u201D, which the box does "
                                      "not read: type it without.";
    const QString notANumber = "The box " + speedBox() + " must hold a number, not \u201C%1\u201D.";
    // clang-format off
    QTest::newRow("German") << "de_DE" << "-1.000" << "The number \u201C-1.000\u201D in the box " + speedBox() + " can be read as \u201C-1000\u201D or as \u201C-1,000\u201D: type one of those.";
    QTest::newRow("Portuguese") << "pt_PT" << "1.000" << thousandOrOne;
    QTest::newRow("French") << "fr_FR" << "1.000" << thousandOrOne;
    QTest::newRow("Austrian") << "de_AT" << "1.000" << thousandOrOne;
    QTest::newRow("Russian") << "ru_RU" << "1.000" << thousandOrOne;
    // Each reading without a group separator, as messages write every number.
    QTest::newRow("French, a space and a point") << "fr_FR" << "1 000.000" << "The number \u201C1 000.000\u201D in the box " + speedBox() + " can be read as \u201C1000000\u201D or as \u201C1000,000\u201D: type one of those.";
    QTest::newRow("English") << "en_US" << "1,000" << groupedWithAComma.arg("1,000");
    QTest::newRow("Hindi") << "hi_IN" << "1,00,000" << groupedWithAComma.arg("1,00,000");
    // One digit after the comma cannot be a group, so the plain "must hold a number" sentence
    // appears instead of the advice to leave out the comma.
    QTest::newRow("C, a comma") << "C" << "1,5" << notANumber.arg("1,5");
    QTest::newRow("English, a comma") << "en_US" << "1,5" << notANumber.arg("1,5");
    QTest::newRow("Hindi, a comma") << "hi_IN" << "1,5" << notANumber.arg("1,5");
    // The invisible mark is spelled out by name in the quotation; otherwise the refused text would
    // look like a good number.
    QTest::newRow("a mark within") << "ar_EG" << "\u0661\u200F\u0665" << notANumber.arg("\u0661\u27E8RLM\u27E9\u0665");
    QTest::newRow("superscript") << "C" << "10\u00B2" << notANumber.arg("10\u00B2");
    // clang-format on
}

void NumberConversionTest::refusesInTheUsersLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QLocale::setDefault(QLocale(locale));
    const ParsedNumber number = readNumber(text);
    // Checked before the message is built, because the sentence describes an error and an accepted
    // number has none.
    QVERIFY(number.error);
    QCOMPARE(refusal(number, text), message);
    QLocale::setDefault(QLocale::c());
}

void NumberConversionTest::readsPlainTextsWithoutALocale_data()
{
    // No value means only that locales could disagree or that the text is not in plain ASCII form,
    // not that it is no number: " 15" and Arabic digits are refused here, yet parseNumber reads
    // blanks and such digits.
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("value");
    const std::optional<double> none;
    // clang-format off
    QTest::newRow("digits") << "15" << std::optional(15.0);
    QTest::newRow("signs, point, exponent") << "-2.5E+3" << std::optional(-2500.0);
    QTest::newRow("plus") << "+.5" << std::optional(0.5);
    QTest::newRow("a point last") << "5." << std::optional(5.0);
    QTest::newRow("four digits after the point") << "1.0000" << std::optional(1.0);
    QTest::newRow("four digits before the point") << "1000.000" << std::optional(1000.0);
    QTest::newRow("a zero before the point") << "0.500" << std::optional(0.5);
    // In a locale that groups with points this could be a thousand, so it has no single meaning.
    // The three rows before it contain a point as well, but their digits rule out a group.
    QTest::newRow("a thousand or one") << "1.000" << none;
    QTest::newRow("grouped, with an exponent") << "-12.345e3" << none;
    QTest::newRow("a comma") << "1,5" << none;
    QTest::newRow("blanks") << " 15" << none;
    QTest::newRow("Arabic digits") << "\u0661\u0665" << none;
    QTest::newRow("a minus sign") << "\u221215" << none;
    QTest::newRow("two signs") << "+-1" << none;
    QTest::newRow("no exponent digits") << "1e" << none;
    QTest::newRow("no digits") << "-." << none;
    QTest::newRow("out of range") << "1e999" << none;
    QTest::newRow("empty") << "" << none;
    // clang-format on
}

void NumberConversionTest::readsPlainTextsWithoutALocale()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, value);
    QCOMPARE(numberReadAlikeEverywhere(text), value);
}

// A flight converts the same text at every step, and the conversion remembers the last one; a
// text that reads otherwise in another locale is read afresh each time.
void NumberConversionTest::remembersOnlyWhatReadsAlikeEverywhere()
{
    QLocale::setDefault(QLocale(QLocale::German));
    // Two different texts in a row show that a remembered value is given back only for its own
    // text. "16" is then asked for again under another locale, where its meaning is the same.
    QCOMPARE(readNumber("15").value, 15.0);
    QCOMPARE(readNumber("16").value, 16.0);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(readNumber("16").value, 16.0);
    // Texts that German reads and C refuses. Were the German result remembered, the second call in
    // the loop would return 1.5 or -1000.5 instead of an error.
    const std::pair<const char*, double> germanOnly[]{{"1,5", 1.5}, {"-1.000,5", -1000.5}};
    for (const auto& [text, value] : germanOnly) {
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(readNumber(text).value, value);
        QLocale::setDefault(QLocale::c());
        QVERIFY(readNumber(text).error);
    }
}

// The user's locale as the program meets it, through the system's settings rather than a default
// set by a test: run alone under LANG=pt_PT.UTF-8, fr_FR.UTF-8 or de_DE.UTF-8.
void NumberConversionTest::followsTheSystemLocale()
{
    // Both conditions matter: the decimal separator must be a comma, and the default must still be
    // the system's locale. In a full run the tests before this one have left C as the default, so
    // it is skipped.
    if (QLocale().decimalPoint() != u"," || QLocale() != QLocale::system())
        QSKIP("not run alone in a locale whose decimal separator is the comma");
    QCOMPARE(readNumber("1000").value, 1000.0);
    QCOMPARE(readNumber("1,5").value, 1.5);
    // Kept in a variable because the same text goes in twice, once to be read and once to be
    // quoted in the message.
    const QString thousandOrOne = "1.000";
    QCOMPARE(refusal(readNumber(thousandOrOne), thousandOrOne),
             "The number \u201C1.000\u201D in the box " + speedBox() +
                 " can be read as \u201C1000\u201D or as \u201C1,000\u201D: type one of those.");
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
    // Only these two separators can be mistaken for another locale's decimal separator, so they
    // alone excuse a refusal further down.
    const bool groupsUnread = groupSeparator == u"." || groupSeparator == u",";
    // The values cover a number without groups, short fractions, a negative sign, one group, and
    // several groups together with a fraction.
    for (const double value : {100.0, 3.5, -2.25, 10000.0, -1234567.5}) {
        // The shortest form has just enough digits to give back the same double, so a difference
        // found below comes from the reading and not from rounding in the text.
        const QString text = written.toString(value, 'f', QLocale::FloatingPointShortest);
        const ParsedNumber read = readNumber(text);
        // A refusal is allowed, not required, and only if the text really contains such a
        // separator. German "-1.234.567,5" has two points and a comma, is therefore clear, and
        // goes on to the comparison of values.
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
    // Control characters, the line break among them, each become one U+FFFD, so the quotation
    // stays on one line and still shows that something stood there.
    QTest::newRow("control characters") << "a\nb\u0007" << "\u201Ca\uFFFDb\uFFFD\u201D";
    QTest::newRow("direction marks") << "\u200E-1\u200F" << "\u201C\u27E8LRM\u27E9-1\u27E8RLM\u27E9\u201D";
    QTest::newRow("zero-width characters") << "1\u200B0\uFEFF" << "\u201C1\u27E8ZWSP\u27E90\u27E8ZWNBSP\u27E9\u201D";
    QTest::newRow("half a character") << QString(u'\xD800') + "1" << "\u201C\u27E8U+D800\u27E91\u201D";
    // A name counts as what it shows.
    QTest::newRow("cut before a name") << QString(36, u'x') + "\u200Byy" << "\u201C" + QString(36, u'x') + "\u2026\u201D";
    QTest::newRow("forty characters stay whole") << QString(40, u'x') << "\u201C" + QString(40, u'x') + "\u201D";
    // The ellipsis counts towards the limit: 39 characters and the ellipsis make 40 again.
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
    // 1048576 characters, far more digits than a double can use, so the outcome has to follow from
    // the size and form of the whole text.
    const qsizetype megabyte = 1 << 20;
    QCOMPARE(parseNumber(QString(megabyte, u'9'), u".", u"").error, NumberError::OutOfRange);
    // Not zero because of the final 1, but far too small for a double, so it is refused like
    // 1e-400. In the next check there are only zeros after the point and the value is exactly 1.
    QCOMPARE(parseNumber("0." + QString(megabyte, u'0') + "1", u".", u"").error,
             NumberError::OutOfRange);
    QCOMPARE(parseNumber("1." + QString(megabyte, u'0'), u".", u"").value, 1.0);
    // The form is judged before the size: the digits alone would be out of range, but the x at the
    // very end makes the text no number at all.
    QCOMPARE(parseNumber(QString(megabyte, u'9') + "x", u".", u"").error, NumberError::NotANumber);
    QCOMPARE(parseNumber(QString(megabyte, u' '), u".", u"").error, NumberError::Empty);
    // Each turn adds four characters, so the loop ends after 262144 groups. All of them are well
    // formed, which makes the size the only reason to refuse.
    QString thousands = "1";
    while (thousands.size() < megabyte)
        thousands += ".000";
    QCOMPARE(parseNumber(thousands, u",", u".").error, NumberError::OutOfRange);
}

// With Qt Widgets this creates a QApplication, which the QLineEdit in refusal needs. The moc
// output is included after it because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(NumberConversionTest)
#include "test_number_conversion.moc"
