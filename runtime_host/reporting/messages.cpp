// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "reporting/messages.h"

#include "reporting/quoted_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QWidget>

#include <cmath>

namespace {

// The translation context of the messages.
class Messages
{
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// The translation context of the conversion's messages.
class NumberConversion
{
    Q_DECLARE_TR_FUNCTIONS(NumberConversion)
};

// A distance in twips with every digit that tells it from another, so that one just beyond the
// range never reads as the range's own edge; past a billion billion, in the exponent form.
QString distanceInTwips(double twips)
{
    constexpr double longestWritten = 1e18;
    return QLocale().toString(twips, twips < longestWritten ? 'f' : 'g',
                              QLocale::FloatingPointShortest);
}

} // namespace

QString nameInMessage(const QWidget& control, const QString& ofItsKind)
{
    const QString name = control.accessibleName();
    if (name.isEmpty())
        return ofItsKind;
    // Whether a name is written in lower case inside a sentence is the language's own rule:
    // English and French do, German does not. The translator answers with one of the two.
    //: How a control's name is written inside a sentence: translate as "lower case" where the
    //: language writes names of things in lower case there, as "as it is" where it does not.
    const QString inSentence = Messages::tr("lower case", "name inside a sentence");
    return inSentence == u"lower case" ? QLocale().toLower(name) : name;
}

QString tooLongForTheBox(const QWidget& box, int longest)
{
    //: %1 is the box's name, %2 the most characters it holds.
    return Messages::tr("The %1 box holds at most %2 characters. The text was not entered.")
        //: What a message calls a text box that has no name of its own.
        .arg(nameInMessage(box, Messages::tr("text")), QLocale().toString(longest));
}

QString beyondTheRange(const QWidget& picture, double top, double farthest)
{
    //: What a message calls a picture that has no name of its own.
    const QString name = nameInMessage(picture, Messages::tr("picture"));
    if (std::isnan(top))
        //: %1 is the picture's name.
        return Messages::tr("The %1 cannot be placed at a position that is no number.").arg(name);
    const QString farthestDistance = distanceInTwips(farthest);
    const QString distance = distanceInTwips(std::abs(top));
    if (top > 0)
        //: %1 is the picture's name, %2 the farthest distance, %3 the distance asked for.
        return Messages::tr("The %1 cannot go more than %2 twips below the top of the window. "
                            "This step would take it %3 twips below.")
            .arg(name, farthestDistance, distance);
    //: %1 is the picture's name, %2 the farthest distance, %3 the distance asked for.
    return Messages::tr("The %1 cannot go more than %2 twips above the top of the window. "
                        "This step would take it %3 twips above.")
        .arg(name, farthestDistance, distance);
}

QString numberFailure(NumberError error, const QString& text, const QString& quantity)
{
    switch (error) {
    case NumberError::Empty:
        //: %1 is the quantity.
        return NumberConversion::tr("The %1 must be a number, but none was entered.").arg(quantity);
    case NumberError::NotANumber:
        //: %1 is the quantity, %2 the quoted text.
        return NumberConversion::tr("The %1 must be a number, not %2.")
            .arg(quantity, quotedForMessage(text));
    case NumberError::Ambiguous: {
        // One point, in both readings: a group separator, or a decimal point.
        const QString trimmed = text.trimmed();
        const QString grouped = QString(trimmed).remove(u'.');
        const QString decimal = QString(trimmed).replace(u'.', QLocale().decimalPoint());
        //: %1 is the quantity, %2 the quoted text, %3 and %4 the same text with the point read as
        //: a digit-group separator and as a decimal point.
        return NumberConversion::tr("The %1 %2 can be read as %3 or as %4: type one of those.")
            .arg(quantity, quotedForMessage(text), quotedForMessage(grouped),
                 quotedForMessage(decimal));
    }
    case NumberError::OutOfRange:
        break;
    }
    //: %1 is the quantity, %2 the quoted text.
    return NumberConversion::tr("The %1 %2 is too large or too small a number.")
        .arg(quantity, quotedForMessage(text));
}
