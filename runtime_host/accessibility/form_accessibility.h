// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>
#include <QString>

#include <vector>

class QWidget;

// A form's window as a screen reader sees it: a frame, where Qt makes a plain top-level widget a
// filler, through which the host announces what no control's own text or state tells.
//
// From 6.8 Qt announces with an event of its own, which screen readers speak wherever the focus
// is. Older Qt has none: there the window has children beyond its controls, notifications, and a
// notification that shows is what screen readers speak. Each message has a notification of its
// own, so that its one event is all a listener needs: whenever the listener reads the name, it is
// the message that event announced.
class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(QWidget* window);

    void announce(const QString& message);

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    ~FormAccessible() override;
    FormAccessible(const FormAccessible&) = delete;
    FormAccessible& operator=(const FormAccessible&) = delete;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    class Notification;
    bool isLatest(const Notification& notification) const;

    // Owned by QAccessible's registry, and known to it by id: at the program's end the registry
    // may have deleted them first.
    std::vector<Notification*> notifications;
    std::vector<QAccessible::Id> notificationIds;
    Notification* latest = nullptr;
#endif
};
