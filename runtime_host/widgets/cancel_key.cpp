// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "widgets/cancel_key.h"

#include <QEvent>
#include <QPushButton>

CancelKey::CancelKey(QPushButton& button) : QObject(&button), button(button)
{
    button.setShortcut(QKeySequence(Qt::Key_Escape));
    button.installEventFilter(this);
}

bool CancelKey::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &button || event->type() != QEvent::Shortcut)
        return false;
    button.click();
    return true;
}
