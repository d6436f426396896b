// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QPushButton;

// A form's command button as a screen reader sees it: as Qt's own push button, a button named by
// its caption that can be pressed, but with the key that presses it named in the person's language
// ("Échap" in French), where Qt's names it in English whatever the language.
class CommandButtonAccessible : public QAccessibleWidget
{
public:
    explicit CommandButtonAccessible(QPushButton& button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPushButton& button() const;
};
