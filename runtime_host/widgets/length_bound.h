// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QValidator>

#include <functional>

class QLineEdit;

// Holds a text box to a number of characters as a person sees them (an accented letter, an emoji
// with its skin tone: one each), however the text comes in: typed, pasted, dropped or from an
// input method. The box itself cuts what comes in at its maximum length, in UTF-16 units, set
// beyond four a character; a text that reaches it is refused whatever it holds. So a paste of any
// size costs no more than reading it off the clipboard, and a text of characters that take many
// units each stays quick to lay out. The box undoes a refused edit whole; `refused` is called from
// inside its handling of the edit.
class LengthBound : public QValidator
{
public:
    static constexpr int unitsACharacter = 4;

    LengthBound(QLineEdit& box, int longest, std::function<void()> refused);

    State validate(QString& text, int& position) const override;

private:
    int longest;
    int mostUnits;
    std::function<void()> refused;
};
