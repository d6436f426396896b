// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "form1_layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>

// Prints the window's controls as its definition has them, for the tests that read the window
// over AT-SPI and through a screen reader: what each is, what it is called there, the order of
// tabbing and the first state, as JSON.

namespace {

QString text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString roleOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
        return "label";
    case ControlKind::TextBox:
        return "text";
    case ControlKind::CommandButton:
        return "push button";
    case ControlKind::Image:
        return "image";
    }
    return {};
}

// What a screen reader calls the control in English: its accessible name, else the caption of
// the label that names it, else its own text.
QString nameOf(const ControlDefinition& control)
{
    if (!control.accessibleName.empty())
        return text(control.accessibleName);
    const auto relations = form1Definition().relations;
    const auto label = std::ranges::find_if(relations, [&](const ControlRelation& relation) {
        return relation.relation == Relation::labels && relation.to == control.name;
    });
    if (label != relations.end())
        return definedText(label->from);
    return control.kind == ControlKind::Image ? QString() : text(control.text);
}

} // namespace

int main()
{
    QJsonArray controls;
    for (const ControlDefinition& control : form1Definition().controls)
        controls.append(QJsonObject{
            {"control", text(control.name)},
            {"role", roleOf(control.kind)},
            {"name", nameOf(control)},
            {"tabIndex", control.tabIndex ? QJsonValue(*control.tabIndex) : QJsonValue()},
            {"visible", control.state.visible},
            {"enabled", control.state.enabled},
        });
    const QByteArray json = QJsonDocument(QJsonObject{{"controls", controls}}).toJson();
    return std::fwrite(json.data(), 1, size_t(json.size()), stdout) == size_t(json.size()) ? 0 : 1;
}
