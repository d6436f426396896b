// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "controls.h"

#include "failure.h"
#include "host.h"
#include "number_conversion.h"
#include "picture_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cmath>

namespace {

// The positions a control accepts, in twips: far beyond any flight, and small enough that no
// pixel figure derived from them comes near the limits of int.
constexpr double farthestPosition = 1.0e8;

// A distance in twips with every digit that tells it from another, so that one just beyond the
// range never reads as the range's own edge; past a billion billion, in the exponent form.
QString distanceInTwips(double twips)
{
    constexpr double longestWritten = 1e18;
    return QLocale().toString(twips, twips < longestWritten ? 'f' : 'g', QLocale::FloatingPointShortest);
}

// The translation context of the controls' messages.
class Controls
{
    Q_DECLARE_TR_FUNCTIONS(Controls)
};

QString beyondTheRange(const QWidget& control, double top)
{
    //: What a message calls a picture that has no name of its own.
    const QString name = nameInMessage(control, Controls::tr("picture"));
    if (std::isnan(top))
        //: %1 is the picture's name.
        return Controls::tr("The %1 cannot be placed at a position that is no number.").arg(name);
    const QString farthest = distanceInTwips(farthestPosition);
    const QString distance = distanceInTwips(std::abs(top));
    if (top > 0)
        //: %1 is the picture's name, %2 the farthest distance, %3 the distance asked for.
        return Controls::tr("The %1 cannot go more than %2 twips below the top of the window. "
                            "This step would take it %3 twips below.")
            .arg(name, farthest, distance);
    //: %1 is the picture's name, %2 the farthest distance, %3 the distance asked for.
    return Controls::tr("The %1 cannot go more than %2 twips above the top of the window. "
                        "This step would take it %3 twips above.")
        .arg(name, farthest, distance);
}

} // namespace

QString nameInMessage(const QWidget& control, const QString& ofItsKind)
{
    const QString name = control.accessibleName();
    if (name.isEmpty())
        return ofItsKind;
    // English writes the name of a thing in lower case inside a sentence; German, for one, does not.
    const QLocale locale;
    return locale.language() == QLocale::English || locale.language() == QLocale::C
               ? locale.toLower(name)
               : name;
}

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

double textToDouble(const TextBox& box, const char* quantity)
{
    try {
        return textToDouble(box.text(), quantity);
    } catch (const Failure& failure) {
        throw Failure(failure.message(), box.widget);
    }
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
        throw Failure(beyondTheRange(*widget, twips));
    widget->setTop(static_cast<float>(twips));
}
