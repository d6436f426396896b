// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "form/form_definition.h"

#include <array>
#include <string_view>

// A small form broken in the one way BROKEN says, for check_definition_errors.sh: the build's
// error is to name the control, or the pair of controls, that breaks it.

namespace {

using enum ControlKind;

// clang-format off
constexpr std::array controls{
    ControlDefinition{"lblTitle", Label,           0,   0, 600,  40, "Title",     shown,   0},
#if BROKEN == 1 // lies beyond the right edge
    ControlDefinition{"cmdGo",    CommandButton, 450, 240, 200,  60, "Go",        enabled, 1},
#else
    ControlDefinition{"cmdGo",    CommandButton, 400, 240, 200,  60, "Go",        enabled, 1},
#endif
#if BROKEN == 2 // takes the title's tab index
    ControlDefinition{"cmdStop",  CommandButton,   0, 240, 200,  60, "Stop",      enabled, 0},
#else
    ControlDefinition{"cmdStop",  CommandButton,   0, 240, 200,  60, "Stop",      enabled, 2},
#endif
    ControlDefinition{"imgSun",   Image,          10,  50,  90,  90, ":/sun.png", shown,   noTabIndex},
};
// clang-format on

constexpr auto stacking =
    std::to_array<std::string_view>({"lblTitle", "imgSun", "cmdGo", "cmdStop"});

#if BROKEN == 3 // an announcement of a control the form does not have
constexpr std::array announcements{Announcement{"imgMoon", Moment::leavesSight, "Gone"}};
#else
constexpr std::array announcements{Announcement{"imgSun", Moment::leavesSight, "Gone"}};
#endif

constexpr FormDefinition form{
    .name = "Form2",
    .caption = "Form2",
    .icon = ":/icon.ico",
    .clientWidth = 600,
    .clientHeight = 300,
    .controls = controls,
    .stacking = stacking,
    .cancelButton = "cmdStop",
    .announcements = announcements,
};

static_assert(definition_checks::holdsTogether<form>());

} // namespace
