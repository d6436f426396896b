// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QValidator>

#include <functional>

class QLineEdit;

// Holds a text box to a number of characters, however the text comes in: typed, pasted, dropped
// or from an input method. The box itself cuts what comes in at its maximum length, set one beyond
// the bound, so that a paste of any size costs no more than reading it off the clipboard; the cut
// text, still too long, is refused here, and the box undoes the whole edit. `refused` is called
// from inside the box's handling of the edit.
class LengthBound : public QValidator
{
public:
    LengthBound(QLineEdit& box, int longest, std::function<void()> refused);

    State validate(QString& text, int& position) const override;

private:
    int longest;
    std::function<void()> refused;
};
