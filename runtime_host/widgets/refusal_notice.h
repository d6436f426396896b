// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

class QLineEdit;

// Tells the person why an edit of a box was refused, in a tip just below it. Unlike a message
// window it takes no keys from the person's typing and moves neither the focus nor the selection,
// so the typing that follows goes where it went; unlike Qt's own tool tip it stays up while the
// person types on, until the box's text changes or some seconds have passed.
class RefusalNotice : public QLabel
{
public:
    explicit RefusalNotice(QWidget& form);

    void tell(QLineEdit& box, const QString& why);

private:
    QPointer<QLineEdit> box; // the one told of
    QTimer shownFor;
};
