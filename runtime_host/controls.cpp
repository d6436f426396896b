#include "controls.h"

#include "failure.h"
#include "host.h"
#include "number_conversion.h"
#include "picture_box.h"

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

QString beyondTheRange(const QWidget& control, double top)
{
    const QString name = nameInMessage(control, QStringLiteral("picture"));
    if (std::isnan(top))
        return QStringLiteral("The %1 cannot be placed at a position that is no number.").arg(name);
    const QString farthest = distanceInTwips(farthestPosition);
    const QString distance = distanceInTwips(std::abs(top));
    if (top > 0)
        return QStringLiteral("The %1 cannot go more than %2 twips below the top of the window. "
                              "This step would take it %3 twips below.")
            .arg(name, farthest, distance);
    return QStringLiteral("The %1 cannot go more than %2 twips above the top of the window. "
                          "This step would take it %3 twips above.")
        .arg(name, farthest, distance);
}

} // namespace

QString nameInMessage(const QWidget& control, const QString& ofItsKind)
{
    const QString name = control.accessibleName();
    return name.isEmpty() ? ofItsKind : name.toLower();
}

void Label::setCaption(const QString& caption)
{
    widget->setText(caption);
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
    QObject::connect(widget, &QLineEdit::textChanged, widget, host->bind(std::move(procedure)));
}

double textToDouble(const TextBox& box, QAnyStringView quantity)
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
    QObject::connect(widget, &QPushButton::clicked, widget, host->bind(std::move(procedure)));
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
