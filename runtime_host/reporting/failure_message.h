// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QString>

class QMessageBox;
class QWidget;

// The message that tells a form's person of a failure: one that runs no event loop of its own and
// blocks no window, so that whatever happens to it, the form goes on answering. One is shown at a
// time; a later one takes the place of an earlier. Once the person dismisses it, the control it
// concerns, if it can take the focus, gets it, with its text selected so that typing replaces it.
class FailureMessage
{
public:
    explicit FailureMessage(QWidget& form) : form(form) {}
    ~FailureMessage();
    FailureMessage(const FailureMessage&) = delete;
    FailureMessage& operator=(const FailureMessage&) = delete;

    void show(const QString& text, QWidget* concerns);

    // Closes the message shown, if any, with none of the focus moves that its dismissal makes.
    void close();

    // A window destroyed from outside: if it was the message's, the message is gone as if the
    // person had dismissed it.
    void windowDestroyed(quintptr window);

private:
    void dismissed(QWidget* concerned);

    QWidget& form;
    QPointer<QMessageBox> message;
    QPointer<QWidget> concerns;
};
