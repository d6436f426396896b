// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "form/form_definition.h"

#include <array>
#include <string_view>

// The checks a form's definition must pass where it is written, each tried on a small form that
// holds together and on one broken in a single way. A check that lets its fault through, or
// refuses the sound form, fails the build here.

namespace {

using namespace definition_checks;
using enum ControlKind;

// Wider than tall, so that a bottom edge measured against the width, or a right edge against the
// height, gives itself away.
struct SmallForm
{
    // clang-format off
    std::array<ControlDefinition, 4> controls{{
        //  name      kind           left  top width height text         state    tab index
        {"lblTitle", Label,           0,    0,  600,  40,  "Title",      shown,   0},
        {"cmdGo",    CommandButton, 400,  240,  200,  60,  "Go",         enabled, 1},
        {"imgSun",   Image,          10,   50,   90,  90,  ":/sun.png",  shown,   noTabIndex},
        {"imgMoon",  Image,         300,   50,  200,  90,  ":/moon.png", shown,   noTabIndex},
    }};
    // clang-format on
    std::array<std::string_view, 4> stacking{"lblTitle", "imgSun", "imgMoon", "cmdGo"};
    std::array<ControlRelation, 1> relations{{{"lblTitle", Relation::describes, "cmdGo"}}};
    std::array<Announcement, 1> announcements{{{"imgSun", Moment::leavesSight, "Gone"}}};
    std::array<ControlMessage, 2> messages{{{"imgSun", MessageKind::tooFarBelow, "Too low"},
                                            {"imgSun", MessageKind::tooFarAbove, "Too high"}}};
    std::string_view cancelButton = "cmdGo";

    constexpr FormDefinition form() const
    {
        return {.name = "Form2",
                .caption = "Form2",
                .icon = ":/icon.ico",
                .clientWidth = 600,
                .clientHeight = 300,
                .controls = controls,
                .stacking = stacking,
                .cancelButton = cancelButton,
                .relations = relations,
                .announcements = announcements,
                .messages = messages};
    }
};

// Whether the check passes the small form with one change made.
template <typename Change>
constexpr bool passes(bool (*check)(const FormDefinition&), Change change)
{
    SmallForm parts;
    change(parts);
    return check(parts.form());
}

constexpr auto asItIs = [](SmallForm&) {};

static_assert(passes(everyControlLiesInTheClientArea, asItIs));
static_assert(!passes(everyControlLiesInTheClientArea,
                      [](SmallForm& form) { form.controls[1].top = 260; }),
              "a bottom edge below the client area");
static_assert(!passes(everyControlLiesInTheClientArea,
                      [](SmallForm& form) { form.controls[1].left = 450; }),
              "a right edge beyond the client area");
static_assert(!passes(everyControlLiesInTheClientArea,
                      [](SmallForm& form) { form.controls[2].left = -1; }),
              "a left edge before the client area");
static_assert(!passes(everyControlLiesInTheClientArea,
                      [](SmallForm& form) { form.controls[2].top = -1; }),
              "a top edge above the client area");
static_assert(!passes(everyControlLiesInTheClientArea,
                      [](SmallForm& form) { form.controls[2].height = -1; }),
              "a negative height");

static_assert(passes(everyControlStandsOnceInTheStacking, asItIs));
static_assert(!passes(everyControlStandsOnceInTheStacking,
                      [](SmallForm& form) { form.stacking[1] = "imgMoon"; }),
              "a control missing from the stacking, another in it twice");
static_assert(!passes(everyControlStandsOnceInTheStacking,
                      [](SmallForm& form) { form.stacking[1] = "imgStar"; }),
              "a stacking that names no control");
static_assert(!passes(everyControlStandsOnceInTheStacking,
                      [](SmallForm& form) {
                          form.controls[3].name = "imgSun";
                          form.stacking[2] = "imgSun";
                      }),
              "two controls of one name");

static_assert(passes(noTwoControlsShareATabIndex, asItIs), "two controls without a tab index");
static_assert(!passes(noTwoControlsShareATabIndex,
                      [](SmallForm& form) { form.controls[1].tabIndex = 0; }),
              "a shared tab index");

static_assert(passes(everyNameIsAControl, asItIs));
static_assert(!passes(everyNameIsAControl, [](SmallForm& form) { form.cancelButton = "cmdStop"; }),
              "a cancel button that is no control");
static_assert(!passes(everyNameIsAControl,
                      [](SmallForm& form) { form.relations[0].from = "lblNone"; }),
              "a relation from no control");
static_assert(!passes(everyNameIsAControl,
                      [](SmallForm& form) { form.relations[0].to = "txtNone"; }),
              "a relation to no control");
static_assert(!passes(everyNameIsAControl,
                      [](SmallForm& form) { form.announcements[0].control = "imgStar"; }),
              "an announcement of no control");
static_assert(!passes(everyNameIsAControl,
                      [](SmallForm& form) { form.messages[1].control = "imgStar"; }),
              "a message about no control");

static_assert(passes(noControlHasTwoSentencesForAMessage, asItIs));
static_assert(!passes(noControlHasTwoSentencesForAMessage,
                      [](SmallForm& form) { form.messages[1].kind = MessageKind::tooFarBelow; }),
              "two sentences for one message");
static_assert(passes(noControlHasTwoSentencesForAMessage,
                     [](SmallForm& form) {
                         form.messages[1] = {"imgMoon", MessageKind::tooFarBelow, "Too low"};
                     }),
              "one message of two controls");

} // namespace
