// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

enum class NumberError {
    Empty,
    NotANumber,
    // Reads as two numbers: with the point as a decimal point, and grouping digits.
    Ambiguous,
    // Reads as a number only with digits grouped by a separator the box does not read as such.
    UnreadGroupSeparator,
    OutOfRange,
};

// One number that a text may mean, and the text written so that it reads as that number alone.
struct NumberReading
{
    std::optional<double> value = {}; // nothing where a double cannot hold that number
    QString text = {};
};

struct ParsedNumber
{
    double value = 0; // without an error
    std::optional<NumberError> error = {};
    // Ambiguous: the text read with the point as a decimal point ("1.000" as 1, typed "1,000" in
    // a comma locale), and with the point grouping digits (as 1000, typed "1000").
    NumberReading asDecimal = {};
    // Ambiguous, as above; UnreadGroupSeparator: the text read with its digits grouped, and
    // written without the separators ("1,000" as 1000, typed "1000").
    NumberReading asGrouped = {};
    // UnreadGroupSeparator: the separator as the text has it, its first one.
    QString groupSeparator = {};
};

// Reads a number written in the conventions of a locale with the given decimal and group
// separators, as QLocale gives them:
// - surrounding blanks, an optional sign ('+', '-' or the minus sign, with the direction marks
//   that right-to-left locales write around it and after the number) and decimal digits of any one
//   script, with an optional decimal point and an optional exponent;
// - the point is a decimal point in every locale, and so is the locale's own separator;
// - the digits before the decimal point may be grouped in threes ("1 000,5", "1.000.000,5"), the
//   first group of one to three digits and not starting with a zero: with the locale's group
//   separator where that is never a decimal point (a space typed as any space that does not break
//   a line, an apostrophe as either), and with the point where the decimal separator is not the
//   point; a text that reads both ways there ("1.000") is ambiguous;
// - a comma never groups digits, nor does the point where it is the decimal separator: a text
//   that would be a number grouped so ("1,000", "1,00,000") is refused for its unread separator;
// - characters at another width read as their usual form ("１．５"), not superscripts, fractions
//   or circled digits, whose folding would give another number ("10²" is no 102).
// Anything else, infinities and NaN included, is not a number; a value that a double cannot hold
// is out of range.
ParsedNumber parseNumber(QStringView text, QStringView localeDecimalPoint,
                         QStringView localeGroupSeparator);

// A text of ASCII digits with an optional sign, point and exponent that every locale reads as the
// same number, as that number; nothing for any other text, which only a locale can read, if at
// all. It is what parseNumber gives for the text in any locale, without asking one.
std::optional<double> numberReadAlikeEverywhere(QStringView text);

// The text as a number in the user's locale. A flight reads the same text at every step: what
// reads alike everywhere is read without asking the locale, and the last such text remembered.
ParsedNumber readNumber(const QString& text);
