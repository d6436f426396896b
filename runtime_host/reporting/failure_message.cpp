// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "reporting/failure_message.h"

#include <QLineEdit>
#include <QMessageBox>

// At most one box exists at a time; the person's dismissal and a destruction from outside both end
// in dismissed(), which moves the focus, while replacement and teardown stop at close().
FailureMessage::~FailureMessage()
{
    close();
}

void FailureMessage::show(const QString& text, QWidget* concerned)
{
    close();
    message =
        new QMessageBox(QMessageBox::Critical, form.windowTitle(), text, QMessageBox::Ok, &form);
    message->setWindowModality(Qt::NonModal);
    concerns = concerned;
    QObject::connect(message, &QMessageBox::finished, &form, [this] {
        // Deferred, since the box is still emitting the signal that runs this.
        message->deleteLater();
        dismissed(concerns);
    });
    message->show();
    message->activateWindow();
}

void FailureMessage::close()
{
    if (!message)
        return;
    QObject::disconnect(message, nullptr, &form, nullptr);
    // The QPointer turns null here, so a repeated close() returns early.
    delete message;
}

void FailureMessage::windowDestroyed(quintptr window)
{
    // internalWinId() only reads the handle, where winId() could create one.
    if (!message || window != message->internalWinId())
        return;
    close();
    dismissed(concerns);
}

void FailureMessage::dismissed(QWidget* concerned)
{
    form.activateWindow();
    // Null also when the control was deleted while the message stood, as the QPointer cleared
    // itself.
    if (!concerned || !concerned->isVisible() || !concerned->isEnabled() ||
        !(concerned->focusPolicy() & Qt::TabFocus))
        return;
    concerned->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(concerned))
        box->selectAll();
}
