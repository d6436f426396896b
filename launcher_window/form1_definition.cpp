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
    ControlDefinition{"txtSpeed",  TextBox,       1560, 1320, 1215,  285,  "",                             hidden,   1},
    ControlDefinition{"cmdStart",  CommandButton, 3480, 2640, 1095,  375,  "Start",                        enabled,  2},
    ControlDefinition{"cmdLaunch", CommandButton, 3480, 3120, 1095,  375,  "Launch",                       disabled, 3},
    ControlDefinition{"cmdQuit",   CommandButton, 3480, 3600, 1095,  375,  "Quit",                         enabled,  4},
    ControlDefinition{"Label1",    Label,         1560, 1080,  615,  255,  "Speed",                        shown,    5},
    //: What a screen reader calls the rocket's picture, which no caption names.
    ControlDefinition{"imgRocket", Image,          360, 2280,  915, 1560,  ":/assets/rocket.png",          shown,    noTabIndex, QT_TRANSLATE_NOOP("Form1", "Rocket")},
};
// clang-format on

// Bottom first: the rocket flies over the heading, and the buttons and the speed box lie above all.
constexpr auto stacking = std::to_array<std::string_view>(
    {"lblPrompt", "imgRocket", "Label1", "txtSpeed", "cmdStart", "cmdLaunch", "cmdQuit"});

// The label names the speed box, for a screen reader and in every message about the box, and the
// heading tells what to type into it.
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

// What the person is told of the rocket, in sentences of its own; the speed box is told of in the
// host's, which name it by its label.
// clang-format off
constexpr std::array messages{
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
