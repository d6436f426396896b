// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "accessibility/text_box_accessibility.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

TextBoxAccessible::TextBoxAccessible(QLineEdit& box)
    : QAccessibleWidget(&box, QAccessible::EditableText)
{
}

QLineEdit& TextBoxAccessible::box() const
{
    return *static_cast<QLineEdit*>(widget());
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.readOnly = box().isReadOnly();
    state.editable = !box().isReadOnly();
    state.passwordEdit = box().echoMode() != QLineEdit::Normal;
    return state;
}

QString TextBoxAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return box().echoMode() == QLineEdit::Normal ? box().text() : QString();
    return QAccessibleWidget::text(kind);
}

void TextBoxAccessible::setText(QAccessible::Text kind, const QString& text)
{
    if (kind == QAccessible::Value)
        edit(text);
    else
        QAccessibleWidget::setText(kind, text);
}

void TextBoxAccessible::edit(const QString& text)
{
    if (box().isReadOnly())
        return;
    QString edited = text;
    int position = 0;
    if (const QValidator* validator = box().validator();
        validator && validator->validate(edited, position) != QValidator::Acceptable)
        return;
    box().setText(edited);
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !box().hasSelectedText())
        return;
    *startOffset = box().selectionStart();
    *endOffset = *startOffset + static_cast<int>(box().selectedText().size());
}

int TextBoxAccessible::selectionCount() const
{
    return box().hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box().deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box().setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const
{
    return box().cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box().setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset || box().echoMode() != QLineEdit::Normal)
        return {};
    return box().text().mid(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const
{
    return static_cast<int>(box().text().size());
}

QRect TextBoxAccessible::characterRect(int offset) const
{
    // Where the box lays its text out: inside its frame and margins, from the left, unscrolled.
    QStyleOptionFrame frame;
    frame.initFrom(&box());
    const QRect contents =
        box().style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box()) -
        box().textMargins();
    const QFontMetrics metrics(box().font());
    const QString shown = box().text();
    const int left = metrics.horizontalAdvance(shown.left(offset));
    const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 0;
    const QRect local(contents.left() + left, contents.top(), width, contents.height());
    return QRect(box().mapToGlobal(local.topLeft()), local.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    return box().cursorPositionAt(box().mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    box().setCursorPosition(startIndex);
}

QString TextBoxAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    // One run, of no attributes of its own, over the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void TextBoxAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    edit(box().text().replace(startOffset, endOffset - startOffset, text));
}
