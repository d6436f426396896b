// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

// What the host tells the person of a control, each a sentence of its own so that any language's
// grammar fits; beside each kind, the values its placeholders take. A sentence about a control
// that a label names takes the label's caption, quoted, as %1, and these values after it.
enum class MessageKind {
    noNumber,         // none: the box is empty, or holds blanks only
    notANumber,       // the text, quoted
    readsTwoWays,     // the text; it with the point as a group separator; it with the point as the
                      // decimal point; all three quoted
    unreadSeparator,  // the text; the character that groups its digits; both quoted
    outOfRange,       // the text, quoted
    tooLong,          // the most characters the box holds
    tooFarBelow,      // the farthest a control goes; where the step would take it; in twips
    tooFarAbove,      // the same
    placedAtNoNumber, // none
};

// The form's own sentence for a message about one of its controls: a text of the form, translated
// as its announcements are. A control without one is told of in the host's own words.
struct ControlMessage
{
    std::string_view control;
    MessageKind kind;
    std::string_view text;
};
