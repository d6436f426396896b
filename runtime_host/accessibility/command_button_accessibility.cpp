// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "accessibility/command_button_accessibility.h"

#include <QKeySequence>
#include <QPushButton>

namespace {

// A caption as it is read: without the marks of its mnemonic ("&Start" is "Start", "&&" is "&").
QString withoutMnemonicMarks(const QString& caption)
{
    QString read;
    read.reserve(caption.size());
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == u'&' && at + 1 < caption.size())
            ++at;
        read += caption[at];
    }
    return read;
}

} // namespace

CommandButtonAccessible::CommandButtonAccessible(QPushButton& button)
    : QAccessibleWidget(&button, QAccessible::Button)
{
    addControllingSignal(QStringLiteral("clicked()"));
}

QPushButton& CommandButtonAccessible::button() const
{
    return *static_cast<QPushButton*>(widget());
}

QString CommandButtonAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        if (!button().accessibleName().isEmpty())
            return button().accessibleName();
        return withoutMnemonicMarks(button().text());
    case QAccessible::Accelerator:
        return (button().isDefault() ? QKeySequence(Qt::Key_Enter)
                                     : QKeySequence::mnemonic(button().text()))
            .toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::State CommandButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button().isDown();
    state.defaultButton = button().isDefault();
    return state;
}

QStringList CommandButtonAccessible::actionNames() const
{
    QStringList names;
    if (button().isEnabled())
        names << pressAction();
    return names << QAccessibleWidget::actionNames();
}

void CommandButtonAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction())
        QAccessibleWidget::doAction(actionName);
    else if (button().isEnabled())
        button().animateClick();
}

QStringList CommandButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName != pressAction())
        return QAccessibleWidget::keyBindingsForAction(actionName);
    return {button().shortcut().toString(QKeySequence::NativeText)};
}
