// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QPushButton;

// Makes a button a cancel button: Esc clicks it wherever the focus is in its window. The key is
// the button's own shortcut, so that screen readers find it as the key binding of its press;
// the click comes at once, where a button's shortcut would first take the focus and animate.
class CancelKey : public QObject
{
public:
    explicit CancelKey(QPushButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton& button;
};
