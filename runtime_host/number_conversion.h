// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAnyStringView>
#include <QString>
#include <QStringView>

#include <optional>

enum class NumberError { Empty, NotANumber, OutOfRange };

struct ParsedNumber
{
    double value = 0;
    std::optional<NumberError> error;
};

// Accepts surrounding blanks, an optional sign, decimal digits with an optional decimal point
// ('.' or the given locale's separator) and an optional exponent. Anything else, infinities and
// NaN included, is not a number; a value that a double cannot hold is out of range.
ParsedNumber parseNumber(QStringView text, QStringView localeDecimalPoint);

// The text as a double, in the user's locale; a failure, naming the quantity, when it is none.
// The quantity is a view, as it is read only for a failure: a flight converts at every step.
double textToDouble(const QString& text, QAnyStringView quantity);

// The text as it can stand quoted in a message: control characters made visible, and cut short.
QString quotedForMessage(QStringView text);
