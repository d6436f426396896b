// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "controls.h"

#include "failure.h"
#include "host.h"
#include "picture_box.h"

#include <QCoreApplication>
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
}

void TextBox::onChange(Procedure procedure)
{
    QObject::connect(widget, &QLineEdit::textChanged, widget,
                     host->bind(*widget, std::move(procedure)));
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
        //: %1 is the picture's name, %2 the position asked for, %3 the farthest one.
        throw Failure(QCoreApplication::translate("Image", "%1 cannot be placed at top %2 twips: "
                                                           "positions lie within ±%3 twips.")
                          .arg(widget->objectName(), QString::number(twips, 'g', 6),
                               QString::number(farthestPosition, 'f', 0)));
    widget->setTop(static_cast<float>(twips));
}
