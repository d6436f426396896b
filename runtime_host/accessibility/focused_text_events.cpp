// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "accessibility/focused_text_events.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace {

bool isTextEvent(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged:
        return true;
    default:
        return false;
    }
}

// As when a procedure sets a box's text to what it holds: a screen reader would say that its
// selected text was deleted.
bool changesNothing(const QAccessibleEvent* event)
{
    if (event->type() != QAccessible::TextUpdated)
        return false;
    const auto* update = static_cast<const QAccessibleTextUpdateEvent*>(event);
    return update->textRemoved() == update->textInserted();
}

// The object whose focus screen readers were last told of. Qt tells of a box's new selection or
// text before it tells of the focus moving there, as when a box selects its text as it gains the
// focus.
QPointer<QObject>& focusTold()
{
    static QPointer<QObject> told;
    return told;
}

// A box that loses the focus drops its selection after the focus has left it.
bool hasTheFocusTold(QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return object == focusTold() && widget && widget->hasFocus();
}

// The handler installed before this one, if any, which then has the events passed on.
QAccessible::UpdateHandler& handlerBefore()
{
    static QAccessible::UpdateHandler before = nullptr;
    return before;
}

void passOn(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus)
        focusTold() = event->object();
    else if (isTextEvent(event->type()) &&
             (!hasTheFocusTold(event->object()) || changesNothing(event)))
        return;
    if (const QAccessible::UpdateHandler before = handlerBefore()) {
        before(event);
        return;
    }
    // Qt hands events to the platform only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOn);
}

} // namespace

void passTextEventsOfTheFocusOnly()
{
    if (const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(passOn);
        before != passOn)
        handlerBefore() = before;
}
