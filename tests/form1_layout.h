// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "form1_definition.h"
#include "widgets/twips.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <string_view>

// The launcher window as its definition lays it out, in the pixels of the window at 100%: the
// places and texts the tests expect, from the one table that sets them.

inline const ControlDefinition& definedControl(std::string_view name)
{
    const auto controls = form1Definition().controls;
    const auto found = std::ranges::find(controls, name, &ControlDefinition::name);
    if (found == controls.end())
        qFatal("the window's definition has no control %.*s", int(name.size()), name.data());
    return *found;
}

inline QRect pixelsOf(std::string_view control)
{
    const ControlDefinition& defined = definedControl(control);
    return {twipsToPixels(defined.left), twipsToPixels(defined.top), twipsToPixels(defined.width),
            twipsToPixels(defined.height)};
}

inline QSize clientAreaPixels()
{
    return {twipsToPixels(form1Definition().clientWidth),
            twipsToPixels(form1Definition().clientHeight)};
}

// The control's first text: its caption, or its text.
inline QString definedText(std::string_view control)
{
    const std::string_view text = definedControl(control).text;
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The caption of the label that names the control, as the definition has it: what a screen reader
// calls the control and what every message about it names it.
inline QString labelCaptionOf(std::string_view control)
{
    const auto relations = form1Definition().relations;
    const auto found = std::ranges::find_if(relations, [control](const ControlRelation& relation) {
        return relation.relation == Relation::labels && relation.to == control;
    });
    if (found == relations.end())
        qFatal("no label names %.*s in the window's definition", int(control.size()),
               control.data());
    return definedText(found->from);
}
