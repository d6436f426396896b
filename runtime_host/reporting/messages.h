// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "numbers/number_conversion.h"
#include "reporting/control_message.h"

#include <QString>

#include <span>
#include <string_view>

class QWidget;

// The wording of what the host tells the person about the form's controls, in the user's language.

// The sentences for the messages about one of a form's controls: the form's own where its
// definition gives one, else the host's; each with the control's name filled in where a label
// names it.
struct ControlSentences
{
    std::string_view formName; // the translation context of the form's own sentences
    std::span<const ControlMessage> formsOwn;
    const QWidget& control;
    QString labelCaption = {}; // empty: no label names the control

    QString of(MessageKind kind) const;
};

// A number as the box reads it back in the user's locale: in its digits and with its decimal
// point, but with no group separator and no exponent but the one the box reads ("1e+300").
QString numberInMessage(double number);

// A box's text that the conversion did not read as a number, and why.
QString numberFailure(const ControlSentences& box, const ParsedNumber& number, const QString& text);

// An edit refused because the box would hold more than `longest` characters.
QString tooLongForTheBox(const ControlSentences& box, int longest);

// A picture placed at `top` twips, beyond the `farthest` a control accepts either way, or at no
// number at all.
QString beyondTheRange(const ControlSentences& picture, double top, double farthest);
