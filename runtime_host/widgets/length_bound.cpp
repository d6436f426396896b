// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "widgets/length_bound.h"

#include <QLineEdit>

LengthBound::LengthBound(QLineEdit& box, int longest, std::function<void()> refused)
    : QValidator(&box), longest(longest), refused(std::move(refused))
{
    box.setMaxLength(longest + 1);
    box.setValidator(this);
}

QValidator::State LengthBound::validate(QString& text, int& /*position*/) const
{
    if (text.size() <= longest)
        return Acceptable;
    refused();
    return Invalid;
}
