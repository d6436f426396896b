// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "accessibility/form_accessibility.h"

#include <QWidget>

#include <algorithm>

FormAccessible::FormAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void FormAccessible::announce(const QString& message)
{
    // Polite: spoken once the screen reader has said what it was saying, as a status is.
    QAccessibleAnnouncementEvent announcement(this, message);
    QAccessible::updateAccessibility(&announcement);
}

#else

// Not a widget: the window keeps exactly the controls of its definition.
class FormAccessible::Notification : public QAccessibleInterface
{
public:
    Notification(const FormAccessible& form, const QString& message) : form(form), message(message)
    {
    }

    const QString& text() const { return message; }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return form.window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation /*match*/) const override
    {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return const_cast<FormAccessible*>(&form); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? message : QString();
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        // Only the latest message is current; the earlier ones stay quiet in the tree.
        QAccessible::State state;
        state.invisible = !form.isLatest(*this);
        return state;
    }

private:
    const FormAccessible& form;
    const QString message;
};

FormAccessible::~FormAccessible()
{
    for (const QAccessible::Id id : notificationIds)
        if (QAccessible::accessibleInterface(id)) // Qt 6.4 does not check it
            QAccessible::deleteAccessibleInterface(id);
}

int FormAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + static_cast<int>(notifications.size());
}

QAccessibleInterface* FormAccessible::child(int index) const
{
    const int controls = QAccessibleWidget::childCount();
    if (index < controls)
        return QAccessibleWidget::child(index);
    const auto notification = static_cast<std::size_t>(index - controls);
    return notification < notifications.size() ? notifications[notification] : nullptr;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto found =
        std::ranges::find(notifications, child, [](const Notification* notification) {
            return static_cast<const QAccessibleInterface*>(notification);
        });
    if (found == notifications.end())
        return QAccessibleWidget::indexOfChild(child);
    return QAccessibleWidget::childCount() + static_cast<int>(found - notifications.begin());
}

bool FormAccessible::isLatest(const Notification& notification) const
{
    return &notification == latest;
}

void FormAccessible::announce(const QString& message)
{
    auto found = std::ranges::find_if(notifications, [&message](const Notification* notification) {
        return notification->text() == message;
    });
    if (found == notifications.end()) {
        auto* notification = new Notification(*this, message);
        notificationIds.push_back(QAccessible::registerAccessibleInterface(notification));
        found = notifications.insert(notifications.end(), notification);
    }
    latest = *found;
    // A screen reader speaks a notification as it shows, reading its name then.
    QAccessibleEvent shown(latest, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#endif
