// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "widgets/cancel_key.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

CancelKey::CancelKey(QPushButton& button) : QObject(&button), button(button)
{
    button.setShortcut(QKeySequence::Cancel);
    // Every widget of the window, the one in focus whichever it is, and after the screen readers'
    // own filter has seen the key at the window.
    QCoreApplication::instance()->installEventFilter(this);
}

bool CancelKey::eventFilter(QObject* watched, QEvent* event)
{
    const bool shortcutOverride = event->type() == QEvent::ShortcutOverride;
    if (!shortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || widget->window() != button.window() ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
        return false;
    // Asked whether a shortcut may take the key: no, it is to come as a key press.
    if (shortcutOverride) {
        event->accept();
        return true;
    }
    button.click();
    return true;
}
