// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "form/controls.h"

#include "form/host.h"
#include "numbers/number_conversion.h"
#include "reporting/failure.h"
#include "reporting/messages.h"
#include "widgets/picture_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

// The positions a control accepts, in twips: far beyond any flight, and small enough that no
// pixel figure derived from them comes near the limits of int.
constexpr double farthestPosition = 1.0e8;

} // namespace

void Label::setCaption(const QString& caption)
{
    widget->setText(caption);
    if (described)
        described->setAccessibleDescription(caption);
}

QString TextBox::text() const
{
    return widget->text();
}

void TextBox::setText(const QString& text)
{
    widget->setText(text); // QLineEdit emits textChanged, synchronously, only when the text differs
}

void TextBox::setVisible(bool visible)
{
    widget->setVisible(visible);
}

void TextBox::setFocus()
{
    widget->setFocus(Qt::OtherFocusReason);
    widget->selectAll();
}

void TextBox::onChange(Procedure procedure)
{
    QObject::connect(widget, &QLineEdit::textChanged, widget,
                     host->bind(*widget, std::move(procedure)));
}

double textToDouble(const TextBox& box)
{
    const QString text = box.text();
    const ParsedNumber number = readNumber(text);
    if (number.error)
        throw Failure(numberFailure(box.host->sentencesAbout(*box.widget), number, text),
                      box.widget);
    return number.value;
}

void CommandButton::setEnabled(bool enabled)
{
    widget->setEnabled(enabled);
}

void CommandButton::onClick(Procedure procedure)
{
    QObject::connect(widget, &QPushButton::clicked, widget,
                     host->bind(*widget, std::move(procedure)));
}

float Image::top() const
{
    return widget->top();
}

void Image::setTop(double twips)
{
    if (!(std::abs(twips) <= farthestPosition)) // NaN fails too
        throw Failure(beyondTheRange(host->sentencesAbout(*widget), twips, farthestPosition));
    widget->setTop(static_cast<float>(twips));
}
