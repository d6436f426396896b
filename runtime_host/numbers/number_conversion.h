// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

enum class NumberError { Empty, NotANumber, Ambiguous, OutOfRange };

struct ParsedNumber
{
    double value = 0;
    std::optional<NumberError> error;
};

// Accepts surrounding blanks, an optional sign ('+', '-' or the minus sign, with the direction
// marks that right-to-left locales write around it), decimal digits of any one script with an
// optional decimal point ('.' or the given locale's separator) and an optional exponent. Anything
// else, infinities and NaN included, is not a number; a value that a double cannot hold is out of
// range.
//
// Given a group separator, the digits before the decimal point may also be grouped in threes with
// it ("1.000.000,5", "1 000,5"), the first group of one to three digits and not starting with a
// zero; a space-like separator is typed as any space that does not break a line, an apostrophe as
// either. Where the separator is the point, a text read both ways ("-1.000", a thousand or one) is
// ambiguous.
ParsedNumber parseNumber(QStringView text, QStringView localeDecimalPoint,
                         QStringView localeGroupSeparator);

// The text as a number in the user's locale.
ParsedNumber readNumber(const QString& text);
