// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QLineEdit;

// Tells the person why an edit of a box was refused, in a tip just below it (above it where the
// screen has no room below). Unlike a message window it takes no keys from the person's typing
// and moves neither the focus nor the selection, so the typing that follows goes where it went;
// unlike Qt's own tool tip it stays up while the person types on, until the box's text changes or
// some seconds have passed. It is wholly on the screen, wrapped to the screen's width if need be,
// moves with the form and hides with it.
class RefusalNotice : public QLabel
{
public:
    static constexpr std::chrono::seconds shownForAtMost{8};

    explicit RefusalNotice(QWidget& form, std::chrono::milliseconds shownFor = shownForAtMost);

    void tell(QLineEdit& box, const QString& why);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBesideTheBox();

    QPointer<QLineEdit> box; // the one told of
    QTimer shownFor;
};
