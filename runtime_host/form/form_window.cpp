// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "form/form_window.h"

#include "accessibility/command_button_accessibility.h"
#include "accessibility/form_accessibility.h"
#include "accessibility/text_box_accessibility.h"
#include "reporting/translations.h"
#include "widgets/cancel_key.h"
#include "widgets/caption_label.h"
#include "widgets/picture_box.h"
#include "widgets/twips.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <span>

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QAccessibleInterface* accessibleFormWindow(const QString&, QObject* object)
{
    auto* window = dynamic_cast<FormWindow*>(object);
    return window ? new FormAccessible(window) : nullptr;
}

QAccessibleInterface* accessibleTextBox(const QString&, QObject* object)
{
    auto* box = qobject_cast<QLineEdit*>(object);
    return box && dynamic_cast<FormWindow*>(box->parent()) ? new TextBoxAccessible(*box) : nullptr;
}

QAccessibleInterface* accessibleCommandButton(const QString&, QObject* object)
{
    auto* button = qobject_cast<QPushButton*>(object);
    return button && dynamic_cast<FormWindow*>(button->parent())
               ? new CommandButtonAccessible(*button)
               : nullptr;
}

QWidget& createControl(const ControlDefinition& definition, std::string_view formName,
                       QWidget& window, FramePacing& pacing)
{
    const QString text = toQString(definition.text);
    QWidget* control = nullptr;
    switch (definition.kind) {
    case ControlKind::Label:
        control = new CaptionLabel(text, window);
        break;
    case ControlKind::TextBox:
        control = new QLineEdit(text, &window);
        break;
    case ControlKind::CommandButton:
        control = new QPushButton(text, &window);
        break;
    case ControlKind::Image: {
        auto* picture = new PictureBox(text, window, pacing);
        picture->setTop(static_cast<float>(definition.top));
        control = picture;
        break;
    }
    }
    control->setObjectName(toQString(definition.name));
    if (!definition.accessibleName.empty())
        control->setAccessibleName(translatedFormText(formName, definition.accessibleName));
    control->setGeometry(twipsToPixels(definition.left), twipsToPixels(definition.top),
                         twipsToPixels(definition.width), twipsToPixels(definition.height));
    control->setVisible(definition.state.visible);
    control->setEnabled(definition.state.enabled);
    if (!definition.tabIndex)
        control->setFocusPolicy(Qt::NoFocus);
    return *control;
}

std::vector<const ControlDefinition*> inTabOrder(std::span<const ControlDefinition> controls)
{
    std::vector<const ControlDefinition*> order;
    for (const ControlDefinition& control : controls)
        if (control.tabIndex)
            order.push_back(&control);
    std::ranges::sort(order, {},
                      [](const ControlDefinition* control) { return *control->tabIndex; });
    return order;
}

} // namespace

FormWindow::FormWindow(const FormDefinition& form, std::function<void()> closing)
    : form(form), closing(std::move(closing))
{
    QAccessible::installFactory(accessibleFormWindow); // once: it is not installed twice
    QAccessible::installFactory(accessibleTextBox);
    QAccessible::installFactory(accessibleCommandButton);
    setObjectName(toQString(form.name));
    setWindowTitle(toQString(form.caption));
    setWindowIcon(QIcon(toQString(form.icon)));
    resize(twipsToPixels(form.clientWidth), twipsToPixels(form.clientHeight));

    for (const ControlDefinition& definition : form.controls)
        createControl(definition, form.name, *this, pacing);
    for (const std::string_view name : form.stacking)
        control(name).raise();

    for (const ControlDefinition* definition : inTabOrder(form.controls)) {
        QWidget& next = control(definition->name);
        if (!tabOrder.empty())
            QWidget::setTabOrder(tabOrder.back(), &next);
        tabOrder.push_back(&next);
    }

    // A plain window has no cancel button of its own.
    if (!form.cancelButton.empty())
        new CancelKey(controlOfKind<QPushButton>(form.cancelButton));

    for (const ControlRelation& relation : form.relations) {
        auto& from = controlOfKind<QLabel>(relation.from);
        QWidget& to = control(relation.to);
        if (relation.relation == Relation::labels)
            from.setBuddy(&to); // what Qt reports as the label of the control
        else
            to.setAccessibleDescription(from.text());
    }
}

QWidget& FormWindow::control(std::string_view name) const
{
    auto* found = findChild<QWidget*>(toQString(name), Qt::FindDirectChildrenOnly);
    if (!found)
        throw std::logic_error("the form has no control named " + std::string(name));
    return *found;
}

QWidget* FormWindow::controlDescribedBy(std::string_view label) const
{
    const auto describes = [label](const ControlRelation& relation) {
        return relation.from == label && relation.relation == Relation::describes;
    };
    const auto found = std::ranges::find_if(form.relations, describes);
    return found == form.relations.end() ? nullptr : &control(found->to);
}

QString FormWindow::labelCaptionOf(const QWidget& control) const
{
    const auto labels = [&](const ControlRelation& relation) {
        return relation.relation == Relation::labels &&
               control.objectName() == toQString(relation.to);
    };
    const auto found = std::ranges::find_if(form.relations, labels);
    return found == form.relations.end() ? QString() : controlOfKind<QLabel>(found->from).text();
}

void FormWindow::focusFirstControl()
{
    const auto canTakeFocus = [](const QWidget* control) {
        return (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() &&
               control->isVisible();
    };
    if (const auto first = std::ranges::find_if(tabOrder, canTakeFocus); first != tabOrder.end())
        (*first)->setFocus(Qt::TabFocusReason);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    closing();
}
