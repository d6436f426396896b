// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "widgets/length_bound.h"

#include <QAction>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

bool mayBringText(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::InputMethod:
    case QEvent::ChildPolished:
        return true;
    default:
        return false;
    }
}

qsizetype charactersIn(const QString& text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype characters = 0;
    while (graphemes.toNextBoundary() != -1)
        ++characters;
    return characters;
}

QClipboard& clipboard()
{
    return *QGuiApplication::clipboard();
}

} // namespace

LengthBound::LengthBound(QLineEdit& box, int longest, std::function<void()> refused)
    : QValidator(&box), box(box), longest(longest), mostUnits(longest * unitsACharacter),
      refused(std::move(refused))
{
    box.setMaxLength(mostUnits + 1);
    box.setValidator(this);
    box.installEventFilter(this);
}

QValidator::State LengthBound::validate(QString& text, int& /*position*/) const
{
    if (holds(text))
        return Acceptable;
    refused();
    return Invalid;
}

bool LengthBound::holds(const QString& text) const
{
    // No text has more characters than units: most are counted no further.
    return text.size() <= longest || (text.size() <= mostUnits && charactersIn(text) <= longest);
}

// Each paste, and each input method's text, is weighed as the box would take it: what the box would
// refuse never reaches it.
bool LengthBound::eventFilter(QObject* /*box*/, QEvent* event)
{
    // Asked of the events that may bring text only: the box is no line edit any more by the time
    // its destruction takes the focus from it.
    if (!mayBringText(event->type()) || box.isReadOnly())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Paste))
            return false;
        // A paste only where X11's keys are, and of the selection, as the box reads it.
        const bool ofTheSelection = key->key() == Qt::Key_Insert &&
                                    key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        const QString pasted =
            clipboard().text(ofTheSelection ? QClipboard::Selection : QClipboard::Clipboard);
        return refusedOverTheSelection(pasted);
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
            beforeTheGesture = caret();
        return false;
    case QEvent::MouseButtonRelease:
        // The selection, pasted at the caret the press put there.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
            !clipboard().supportsSelection() ||
            !refusedAt(box.cursorPosition(), clipboard().text(QClipboard::Selection)))
            return false;
        restore(beforeTheGesture);
        return true;
    case QEvent::DragEnter:
        beforeTheGesture = caret();
        return false;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString dropped = drop->mimeData()->text();
        const int at = box.cursorPositionAt(drop->position().toPoint());
        if (dropped.isNull() || !refusedAt(at, dropped))
            return false;
        drop->ignore();
        QDragLeaveEvent leave; // takes away the caret the drag showed
        QCoreApplication::sendEvent(&box, &leave);
        restore(beforeTheGesture);
        return true;
    }
    case QEvent::InputMethod:
        return refusedCommitOf(*static_cast<QInputMethodEvent*>(event));
    case QEvent::ChildPolished:
        if (const auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child()))
            weighPasteOf(*menu);
        return false;
    default:
        return false;
    }
}

bool LengthBound::refusedOverTheSelection(const QString& pasted)
{
    if (!box.hasSelectedText())
        return refusedAt(box.cursorPosition(), pasted);
    return refusedBetween(box.text(), box.selectionStart(), box.selectionEnd(), pasted);
}

bool LengthBound::refusedAt(int position, const QString& pasted)
{
    return refusedBetween(box.text(), position, position, pasted);
}

bool LengthBound::refusedBetween(const QString& text, int start, int end, const QString& pasted)
{
    if (text.size() - (end - start) + pasted.size() <= mostUnits &&
        holds(text.left(start) + pasted + text.mid(end)))
        return false;
    refused();
    return true;
}

// As the box takes it: the selection goes, then the units the commit replaces about the caret.
bool LengthBound::refusedCommitOf(const QInputMethodEvent& input)
{
    const QString& commit = input.commitString();
    if (commit.isEmpty()) // a text being composed is the box's own to show
        return false;
    QString text = box.text();
    int at = box.cursorPosition();
    if (box.hasSelectedText()) {
        at = box.selectionStart();
        text.remove(at, box.selectionLength());
    }
    at = std::clamp(at + input.replacementStart(), 0, int(text.size()));
    const int replaced = std::clamp(input.replacementLength(), 0, int(text.size()) - at);
    return refusedBetween(text, at, at + replaced, commit);
}

// The box's own menu, shown once it is polished: its Paste calls the box's slot, unweighed.
void LengthBound::weighPasteOf(const QMenu& menu)
{
    // Qt 6.4 connects the menu's Paste by name, later Qt by member pointer.
    for (QAction* action : menu.actions())
        if (QObject::disconnect(action, SIGNAL(triggered()), &box, SLOT(paste())) ||
            QObject::disconnect(action, &QAction::triggered, &box, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, [this] {
                if (!refusedOverTheSelection(clipboard().text()))
                    box.paste();
            });
}

LengthBound::Caret LengthBound::caret() const
{
    return {.position = box.cursorPosition(),
            .selectionStart = box.selectionStart(),
            .selectionLength = box.selectionLength()};
}

void LengthBound::restore(const Caret& before)
{
    if (before.selectionLength == 0)
        box.setCursorPosition(before.position);
    else if (before.position == before.selectionStart) // selected leftwards
        box.setSelection(before.selectionStart + before.selectionLength, -before.selectionLength);
    else
        box.setSelection(before.selectionStart, before.selectionLength);
}
