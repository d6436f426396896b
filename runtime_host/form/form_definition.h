// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "reporting/control_message.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

// A form described as data: the host builds the window from it.

enum class ControlKind { Label, TextBox, CommandButton, Image };

struct ControlState
{
    bool visible;
    bool enabled;
};

inline constexpr ControlState shown{.visible = true, .enabled = true};
inline constexpr ControlState hidden{.visible = false, .enabled = true};
inline constexpr ControlState enabled = shown;
inline constexpr ControlState disabled{.visible = true, .enabled = false};

inline constexpr std::optional<int> noTabIndex = std::nullopt;

struct ControlDefinition
{
    std::string_view name;
    ControlKind kind;
    int left; // twips, from the client area's top-left corner
    int top;
    int width;
    int height;
    std::string_view text; // caption, text, or for an image the resource path of its picture
    ControlState state;
    std::optional<int> tabIndex; // none: the control never takes the focus
    // What a screen reader announces for a control whose own text does not say what it is:
    // none for a label or a button, which are known by their text. Unlike the text, it is
    // translated, in the form's name as the context (QT_TRANSLATE_NOOP("Form1", "Rocket")). A
    // control that a label names is known by the label's caption alone.
    std::string_view accessibleName = {};
};

// How a screen reader ties two controls together: a label names a control, or describes it with
// its current caption.
enum class Relation { labels, describes };

struct ControlRelation
{
    std::string_view from;
    Relation relation;
    std::string_view to;
};

// What a screen reader hears beyond what the controls themselves tell: as the procedure bound to
// a control's event ends, or of a picture that procedures move a step at a time, pumping events
// between the steps: as it starts to move while in sight, and once it has then left sight. A
// procedure's run nested inside a run of its own, or ended by a failure, says nothing as it ends;
// a picture placed elsewhere by a procedure run from the pump has not moved. The text goes
// through the translation context of the form's name.
enum class Moment { procedureEnds, startsToMoveInSight, leavesSight };

struct Announcement
{
    std::string_view control;
    Moment when;
    std::string_view text;
};

struct FormDefinition
{
    std::string_view name;
    std::string_view caption;
    std::string_view icon; // resource path
    int clientWidth;       // twips
    int clientHeight;
    std::span<const ControlDefinition> controls;
    std::span<const std::string_view> stacking; // control names, bottom first
    std::string_view cancelButton;              // Esc clicks it wherever the focus is
    std::span<const ControlRelation> relations = {};
    std::span<const Announcement> announcements = {};
    std::span<const ControlMessage> messages = {};
};

// What makes a definition hold together, checked where it is written: every control lies within
// the client area, is named once and stands once in the stacking, no two share a tab index,
// whatever names a control names one of the form's, and no control has two sentences for one
// message. Each check is a function of the form, tried on broken forms by the tests;
// holdsTogether<form>() makes them all and stops the build naming what breaks one.
namespace definition_checks {

constexpr bool isAControl(const FormDefinition& form, std::string_view name)
{
    return std::ranges::count(form.controls, name, &ControlDefinition::name) == 1;
}

constexpr bool liesInTheClientArea(const FormDefinition& form, const ControlDefinition& control)
{
    return control.left >= 0 && control.top >= 0 && control.width >= 0 && control.height >= 0 &&
           control.left + control.width <= form.clientWidth &&
           control.top + control.height <= form.clientHeight;
}

constexpr bool standsOnceInTheStacking(const FormDefinition& form, std::string_view control)
{
    return std::ranges::count(form.stacking, control) == 1;
}

constexpr bool shareATabIndex(const ControlDefinition& one, const ControlDefinition& other)
{
    return one.tabIndex && one.tabIndex == other.tabIndex;
}

constexpr bool hasTwoSentencesFor(const FormDefinition& form, const ControlMessage& message)
{
    return std::ranges::count_if(form.messages, [&](const ControlMessage& other) {
               return other.control == message.control && other.kind == message.kind;
           }) != 1;
}

constexpr bool everyControlLiesInTheClientArea(const FormDefinition& form)
{
    return std::ranges::all_of(form.controls, [&](const ControlDefinition& control) {
        return liesInTheClientArea(form, control);
    });
}

constexpr bool everyControlStandsOnceInTheStacking(const FormDefinition& form)
{
    return form.stacking.size() == form.controls.size() &&
           std::ranges::all_of(form.controls, [&](const ControlDefinition& control) {
               return isAControl(form, control.name) && standsOnceInTheStacking(form, control.name);
           });
}

constexpr bool noTwoControlsShareATabIndex(const FormDefinition& form)
{
    return std::ranges::all_of(form.controls, [&](const ControlDefinition& control) {
        return std::ranges::count_if(form.controls, [&](const ControlDefinition& other) {
                   return shareATabIndex(control, other);
               }) <= 1;
    });
}

constexpr bool everyNameIsAControl(const FormDefinition& form)
{
    const auto named = [&](std::string_view name) { return isAControl(form, name); };
    return named(form.cancelButton) &&
           std::ranges::all_of(form.relations,
                               [&](const ControlRelation& relation) {
                                   return named(relation.from) && named(relation.to);
                               }) &&
           std::ranges::all_of(form.announcements, named, &Announcement::control) &&
           std::ranges::all_of(form.messages, named, &ControlMessage::control);
}

constexpr bool noControlHasTwoSentencesForAMessage(const FormDefinition& form)
{
    return std::ranges::none_of(form.messages, [&](const ControlMessage& message) {
        return hasTwoSentencesFor(form, message);
    });
}

// A name as a template argument, which is what a compiler shows of a call that stops the build.
template <std::size_t size> struct NameInError
{
    char text[size + 1] = {};
    constexpr explicit NameInError(std::string_view name) { std::ranges::copy(name, text); }
};

// Never constant: a check that fails calls one, and the build's error names the rule and, as the
// call's template argument, the control or the name that breaks it.
template <NameInError control> void liesOutsideTheClientArea() {}
template <NameInError control> void isNamedTwice() {}
template <NameInError control> void doesNotStandOnceInTheStacking() {}
template <NameInError control, NameInError other> void shareATabIndex() {}
template <NameInError name> void namesNoControl() {}
template <NameInError control> void hasTwoSentencesForOneMessage() {}

template <typename Each, std::size_t... index>
constexpr void forEachOf(Each each, std::index_sequence<index...> /*indices*/)
{
    (each(std::integral_constant<std::size_t, index>()), ...);
}

// Calls each with every index below the count, as a constant: std::integral_constant.
template <std::size_t count, typename Each> constexpr void forEachIndex(Each each)
{
    forEachOf(each, std::make_index_sequence<count>());
}

// Each row of the form's table (a pointer to the member) names a control in the column given.
template <const FormDefinition& form, auto table, auto column> constexpr void eachNamesAControl()
{
    forEachIndex<(form.*table).size()>([](auto index) {
        constexpr std::size_t i = decltype(index)::value;
        constexpr std::string_view named = (form.*table)[i].*column;
        if constexpr (!isAControl(form, named))
            namesNoControl<NameInError<named.size()>(named)>();
    });
}

template <const FormDefinition& form> constexpr bool holdsTogether()
{
    forEachIndex<form.controls.size()>([](auto index) {
        constexpr std::size_t i = decltype(index)::value;
        constexpr const ControlDefinition& control = form.controls[i];
        constexpr NameInError<control.name.size()> name(control.name);
        if constexpr (!liesInTheClientArea(form, control))
            liesOutsideTheClientArea<name>();
        if constexpr (!isAControl(form, control.name))
            isNamedTwice<name>();
        if constexpr (!standsOnceInTheStacking(form, control.name))
            doesNotStandOnceInTheStacking<name>();
        // Taken afresh from the form, not from the enclosing lambda, which this one cannot see.
        forEachIndex<form.controls.size()>([](auto otherIndex) {
            constexpr std::size_t j = decltype(otherIndex)::value;
            constexpr const ControlDefinition& control = form.controls[i];
            constexpr const ControlDefinition& other = form.controls[j];
            if constexpr (i < j && shareATabIndex(control, other))
                shareATabIndex<NameInError<control.name.size()>(control.name),
                               NameInError<other.name.size()>(other.name)>();
        });
    });
    forEachIndex<form.stacking.size()>([](auto index) {
        constexpr std::size_t i = decltype(index)::value;
        constexpr std::string_view named = form.stacking[i];
        if constexpr (!isAControl(form, named))
            namesNoControl<NameInError<named.size()>(named)>();
    });
    if constexpr (!isAControl(form, form.cancelButton))
        namesNoControl<NameInError<form.cancelButton.size()>(form.cancelButton)>();
    eachNamesAControl<form, &FormDefinition::relations, &ControlRelation::from>();
    eachNamesAControl<form, &FormDefinition::relations, &ControlRelation::to>();
    eachNamesAControl<form, &FormDefinition::announcements, &Announcement::control>();
    eachNamesAControl<form, &FormDefinition::messages, &ControlMessage::control>();
    forEachIndex<form.messages.size()>([](auto index) {
        constexpr std::size_t i = decltype(index)::value;
        constexpr std::string_view control = form.messages[i].control;
        if constexpr (hasTwoSentencesFor(form, form.messages[i]))
            hasTwoSentencesForOneMessage<NameInError<control.size()>(control)>();
    });
    // Whatever the passes above name nothing for, the checks themselves still stop the build.
    return everyControlLiesInTheClientArea(form) && everyControlStandsOnceInTheStacking(form) &&
           noTwoControlsShareATabIndex(form) && everyNameIsAControl(form) &&
           noControlHasTwoSentencesForAMessage(form);
}

} // namespace definition_checks
