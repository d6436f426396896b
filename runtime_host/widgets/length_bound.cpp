// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "widgets/length_bound.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>

namespace {

qsizetype charactersIn(const QString& text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype characters = 0;
    while (graphemes.toNextBoundary() != -1)
        ++characters;
    return characters;
}

} // namespace

LengthBound::LengthBound(QLineEdit& box, int longest, std::function<void()> refused)
    : QValidator(&box), longest(longest), mostUnits(longest * unitsACharacter),
      refused(std::move(refused))
{
    box.setMaxLength(mostUnits + 1);
    box.setValidator(this);
}

QValidator::State LengthBound::validate(QString& text, int& /*position*/) const
{
    // No text has more characters than units: most are counted no further.
    if (text.size() <= longest || (text.size() <= mostUnits && charactersIn(text) <= longest))
        return Acceptable;
    refused();
    return Invalid;
}
