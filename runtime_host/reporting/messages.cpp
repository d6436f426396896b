// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "reporting/messages.h"

#include "reporting/quoted_text.h"
#include "reporting/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The translation context of the host's own sentences.
class Messages
{
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// Said of a control that no label names.
QString hostSentence(MessageKind kind)
{
    switch (kind) {
    case MessageKind::noNumber:
        //: Said of a text box the form gives no sentence of its own for, and no label names.
        return Messages::tr("The box must hold a number, but none was entered.");
    case MessageKind::notANumber:
        //: %1 is the box's text, quoted.
        return Messages::tr("The box must hold a number, not %1.");
    case MessageKind::readsTwoWays:
        //: %1 is the box's text, %2 and %3 the same text with its point read as a digit-group
        //: separator and as a decimal point, all quoted.
        return Messages::tr("The number %1 can be read as %2 or as %3: type one of those.");
    case MessageKind::unreadSeparator:
        //: %1 is the box's text, %2 the character that groups its digits there, both quoted.
        return Messages::tr("The number %1 groups its digits with %2, which the box does not "
                            "read: type it without.");
    case MessageKind::outOfRange:
        //: %1 is the box's text, quoted.
        return Messages::tr("The number %1 is too large or too small.");
    case MessageKind::tooLong:
        //: %1 is the most characters the box holds.
        return Messages::tr("The box holds at most %1 characters. The text was not entered.");
    case MessageKind::tooFarBelow:
        //: %1 is the farthest a picture may go, %2 how far this step would take it.
        return Messages::tr("The picture cannot go more than %1 twips below the top of the "
                            "window. This step would take it %2 twips below.");
    case MessageKind::tooFarAbove:
        //: %1 is the farthest a picture may go, %2 how far this step would take it.
        return Messages::tr("The picture cannot go more than %1 twips above the top of the "
                            "window. This step would take it %2 twips above.");
    case MessageKind::placedAtNoNumber:
        //: A step gave no number as the picture's position.
        return Messages::tr("The picture cannot be placed at a position that is no number.");
    }
    return {};
}

// Said of a control that a label names: %1 is the label's caption, which is the program's own and
// may change, so no translation names the control itself.
QString hostSentenceNaming(MessageKind kind)
{
    switch (kind) {
    case MessageKind::noNumber:
        //: %1 is the box's name, the caption of its label beside it, quoted.
        return Messages::tr("The box %1 must hold a number, but none was entered.");
    case MessageKind::notANumber:
        //: %1 is the box's name, the caption of its label beside it, and %2 the box's text, both
        //: quoted.
        return Messages::tr("The box %1 must hold a number, not %2.");
    case MessageKind::readsTwoWays:
        //: %1 is the box's name, the caption of its label beside it, %2 the box's text, %3 and %4
        //: the same text with its point read as a digit-group separator and as a decimal point,
        //: all quoted.
        return Messages::tr("The number %2 in the box %1 can be read as %3 or as %4: type one of "
                            "those.");
    case MessageKind::unreadSeparator:
        //: %1 is the box's name, the caption of its label beside it, %2 the box's text, %3 the
        //: character that groups its digits there, all quoted.
        return Messages::tr("The number %2 in the box %1 groups its digits with %3, which the box "
                            "does not read: type it without.");
    case MessageKind::outOfRange:
        //: %1 is the box's name, the caption of its label beside it, and %2 the box's text, both
        //: quoted.
        return Messages::tr("The number %2 in the box %1 is too large or too small.");
    case MessageKind::tooLong:
        //: %1 is the box's name, the caption of its label beside it, quoted; %2 the most
        //: characters the box holds.
        return Messages::tr("The box %1 holds at most %2 characters. The text was not entered.");
    case MessageKind::tooFarBelow:
        //: %1 is the picture's name, the caption of its label beside it, quoted; %2 the farthest
        //: it may go, %3 how far this step would take it.
        return Messages::tr("The picture %1 cannot go more than %2 twips below the top of the "
                            "window. This step would take it %3 twips below.");
    case MessageKind::tooFarAbove:
        //: %1 is the picture's name, the caption of its label beside it, quoted; %2 the farthest
        //: it may go, %3 how far this step would take it.
        return Messages::tr("The picture %1 cannot go more than %2 twips above the top of the "
                            "window. This step would take it %3 twips above.");
    case MessageKind::placedAtNoNumber:
        //: %1 is the picture's name, the caption of its label beside it, quoted. A step gave no
        //: number as its position.
        return Messages::tr("The picture %1 cannot be placed at a position that is no number.");
    }
    return {};
}

} // namespace

QString ControlSentences::of(MessageKind kind) const
{
    const QString name = control.objectName();
    const auto given = std::ranges::find_if(formsOwn, [&](const ControlMessage& message) {
        return message.kind == kind &&
               name == QLatin1String(message.control.data(),
                                     static_cast<qsizetype>(message.control.size()));
    });
    const bool named = !labelCaption.isEmpty();
    const QString sentence = given != formsOwn.end() ? translatedFormText(formName, given->text)
                             : named                 ? hostSentenceNaming(kind)
                                                     : hostSentence(kind);
    // The name first, the values later: a text the person typed is never read for placeholders.
    return named ? sentence.arg(quotedForMessage(labelCaption)) : sentence;
}

QString numberInMessage(double number)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Every digit that tells it from another, so that one just beyond the range never reads as
    // the range's own edge; past a billion billion, the exponent form.
    constexpr double longestWritten = 1e18;
    if (std::abs(number) < longestWritten)
        return locale.toString(number, 'f', QLocale::FloatingPointShortest);
    // Where a locale writes exponents its own way ("١اس؜+٣٠٠"), the box does not read them.
    const QString plain = QString::number(number, 'g', QLocale::FloatingPointShortest);
    const char32_t zero = locale.zeroDigit().toUcs4().value(0, U'0');
    QString written;
    for (const QChar c : plain) {
        if (c.isDigit())
            written += QChar::fromUcs4(zero + static_cast<char32_t>(c.unicode() - u'0'));
        else if (c == u'.')
            written += locale.decimalPoint();
        else
            written += c;
    }
    return written;
}

QString numberFailure(const ControlSentences& box, const ParsedNumber& number, const QString& text)
{
    switch (number.error.value_or(NumberError::NotANumber)) {
    case NumberError::Empty:
        return box.of(MessageKind::noNumber);
    case NumberError::NotANumber:
        return box.of(MessageKind::notANumber).arg(quotedForMessage(text));
    case NumberError::Ambiguous:
        return box.of(MessageKind::readsTwoWays)
            .arg(quotedForMessage(text), quotedForMessage(number.asGrouped.text),
                 quotedForMessage(number.asDecimal.text));
    case NumberError::UnreadGroupSeparator:
        return box.of(MessageKind::unreadSeparator)
            .arg(quotedForMessage(text), quotedForMessage(number.groupSeparator));
    case NumberError::OutOfRange:
        return box.of(MessageKind::outOfRange).arg(quotedForMessage(text));
    }
    return {};
}

QString tooLongForTheBox(const ControlSentences& box, int longest)
{
    return box.of(MessageKind::tooLong).arg(numberInMessage(longest));
}

QString beyondTheRange(const ControlSentences& picture, double top, double farthest)
{
    if (std::isnan(top))
        return picture.of(MessageKind::placedAtNoNumber);
    return picture.of(top > 0 ? MessageKind::tooFarBelow : MessageKind::tooFarAbove)
        .arg(numberInMessage(farthest), numberInMessage(std::abs(top)));
}
