// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <span>
#include <string_view>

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
    // translated, in the form's name as the context (QT_TRANSLATE_NOOP("Form1", "Speed")).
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

// What a screen reader hears of the procedure bound to a control's event, beyond what the controls
// themselves tell: as it starts to run long (its first pump of events, once its first step is
// done), or as it ends. A run nested inside one under way, or one ended by a failure, says
// nothing. The text goes through the translation context of the form's name.
enum class RunMoment { startsToRunLong, ends };

struct Announcement
{
    std::string_view control;
    RunMoment when;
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
};
