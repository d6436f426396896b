// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "numbers/number_conversion.h"

#include <QString>

class QWidget;

// The wording of what the host tells the person about the form's controls, in the user's language.

// How a message names a control: as a screen reader does, by its accessible name, written as the
// language writes a name inside a sentence; a control without one by its kind.
QString nameInMessage(const QWidget& control, const QString& ofItsKind);

// An edit refused because the box would hold more than `longest` characters.
QString tooLongForTheBox(const QWidget& box, int longest);

// A picture placed at `top` twips, beyond the `farthest` a control accepts either way, or at no
// number at all.
QString beyondTheRange(const QWidget& picture, double top, double farthest);

// A text that is no number, as the conversion found it, naming the quantity it was to give.
QString numberFailure(NumberError error, const QString& text, const QString& quantity);
