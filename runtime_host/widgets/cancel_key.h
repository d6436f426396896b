// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QPushButton;

// Makes a button a cancel button: Esc clicks it wherever the focus is in its window, at once.
// Esc stays a key press, which screen readers hear and which interrupts their speech as any key
// does: a shortcut would take the press before them. The button keeps Esc as its shortcut only
// so that screen readers find it as the key binding of its press; the press never reaches it.
class CancelKey : public QObject
{
public:
    explicit CancelKey(QPushButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton& button;
};
