// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "form1_definition.h"

#include <QtGlobal>

#include <array>

namespace {

using enum ControlKind;

// clang-format off
constexpr std::array controls{
    //                name         kind           left   top  width height  text                            state     tab index   accessible name
    ControlDefinition{"lblPrompt", Label,         1200,  120, 2175,  615,  "Rocket Launcher (apparently)", shown,    0},
    ControlDefinition{"txtSpeed",  TextBox,       1560, 1320, 1215,  285,  "",                             hidden,   1,          QT_TRANSLATE_NOOP("Form1", "Speed")},
    ControlDefinition{"cmdStart",  CommandButton, 3480, 2640, 1095,  375,  "Start",                        enabled,  2},
    ControlDefinition{"cmdLaunch", CommandButton, 3480, 3120, 1095,  375,  "Launch",                       disabled, 3},
    ControlDefinition{"cmdQuit",   CommandButton, 3480, 3600, 1095,  375,  "Quit",                         enabled,  4},
    ControlDefinition{"Label1",    Label,         1560, 1080,  615,  255,  "Speed",                        shown,    5},
    ControlDefinition{"imgRocket", Image,          360, 2280,  915, 1560,  ":/assets/rocket.png",          shown,    noTabIndex, QT_TRANSLATE_NOOP("Form1", "Rocket")},
};
// clang-format on

// Bottom first: the rocket flies over the heading, and the buttons and the speed box lie above all.
constexpr auto stacking = std::to_array<std::string_view>(
    {"lblPrompt", "imgRocket", "Label1", "txtSpeed", "cmdStart", "cmdLaunch", "cmdQuit"});

// For a screen reader: "Speed" names the speed box, and the heading tells what to type into it.
constexpr std::array relations{
    ControlRelation{"Label1", Relation::labels, "txtSpeed"},
    ControlRelation{"lblPrompt", Relation::describes, "txtSpeed"},
};

// What a screen reader hears of the flight, which no control's text tells.
// clang-format off
constexpr std::array announcements{
    //           control      when                         text
    //: Said by a screen reader as the rocket starts to move in the window.
    Announcement{"imgRocket", Moment::startsToMoveInSight, QT_TRANSLATE_NOOP("Form1", "The rocket is flying")},
    //: Said by a screen reader once the flying rocket has left the window.
    Announcement{"imgRocket", Moment::leavesSight,         QT_TRANSLATE_NOOP("Form1", "The rocket is out of sight")},
    //: Said by a screen reader once Start has put the rocket back on its launch position.
    Announcement{"cmdStart",  Moment::procedureEnds,       QT_TRANSLATE_NOOP("Form1", "The rocket is on the launch pad")},
};
// clang-format on

// What the person is told of the speed box and the rocket. The box's label reads "Speed" in every
// language, and so a screen reader names the box: the sentences name it so.
// clang-format off
constexpr std::array messages{
    //: The speed box is empty. Its label reads "Speed" in every language: name the box so.
    ControlMessage{"txtSpeed",  MessageKind::noNumber,         QT_TRANSLATE_NOOP("Form1", "The speed must be a number, but none was entered.")},
    //: %1 is the speed box's text, quoted. Its label reads "Speed" in every language: name the box so.
    ControlMessage{"txtSpeed",  MessageKind::notANumber,       QT_TRANSLATE_NOOP("Form1", "The speed must be a number, not %1.")},
    //: %1 is the speed box's text, %2 and %3 the same text with its point read as a digit-group separator and as a decimal point, all quoted.
    //: The box's label reads "Speed" in every language: name the box so.
    ControlMessage{"txtSpeed",  MessageKind::readsTwoWays,     QT_TRANSLATE_NOOP("Form1", "The speed %1 can be read as %2 or as %3: type one of those.")},
    //: %1 is the speed box's text, %2 the character that groups its digits there, both quoted.
    //: The box's label reads "Speed" in every language: name the box so.
    ControlMessage{"txtSpeed",  MessageKind::unreadSeparator,  QT_TRANSLATE_NOOP("Form1", "The speed %1 groups its digits with %2, which the box does not read: type it without.")},
    //: %1 is the speed box's text, quoted. Its label reads "Speed" in every language: name the box so.
    ControlMessage{"txtSpeed",  MessageKind::outOfRange,       QT_TRANSLATE_NOOP("Form1", "The speed %1 is too large or too small a number.")},
    //: An edit of the speed box was refused; %1 is the most characters it holds. Its label reads "Speed" in every language: name the box so.
    ControlMessage{"txtSpeed",  MessageKind::tooLong,          QT_TRANSLATE_NOOP("Form1", "The speed box holds at most %1 characters. The text was not entered.")},
    //: %1 is the farthest the rocket may go, %2 how far this step of its flight would take it.
    ControlMessage{"imgRocket", MessageKind::tooFarBelow,      QT_TRANSLATE_NOOP("Form1", "The rocket cannot go more than %1 twips below the top of the window. This step would take it %2 twips below.")},
    //: %1 is the farthest the rocket may go, %2 how far this step of its flight would take it.
    ControlMessage{"imgRocket", MessageKind::tooFarAbove,      QT_TRANSLATE_NOOP("Form1", "The rocket cannot go more than %1 twips above the top of the window. This step would take it %2 twips above.")},
    //: A step of the rocket's flight gave no number as its position.
    ControlMessage{"imgRocket", MessageKind::placedAtNoNumber, QT_TRANSLATE_NOOP("Form1", "The rocket cannot be placed at a position that is no number.")},
};
// clang-format on

constexpr FormDefinition form1{
    .name = "Form1",
    .caption = "Form1",
    .icon = ":/assets/window-icon.ico",
    .clientWidth = 4680,
    .clientHeight = 4050,
    .controls = controls,
    .stacking = stacking,
    .cancelButton = "cmdStart",
    .relations = relations,
    .announcements = announcements,
    .messages = messages,
};

static_assert(definition_checks::holdsTogether<form1>());

} // namespace

const FormDefinition& form1Definition()
{
    return form1;
}
