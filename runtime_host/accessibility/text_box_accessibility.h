// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// A form's text box as a screen reader sees it. It mends two faults of Qt's own, in every Qt
// from 6.4 to 6.8 at least (6.8.2's source is the same there), so it is used whatever the version:
// - Qt gives each character an empty run of text attributes, and Orca, which reads a line run by
//   run, then leaves the text out or cuts its last character ("Speed text, selected" for a box
//   holding "0"): here the whole text is one run.
// - Qt's word and sentence at the text's end loop for ever, freezing the program when Orca asks
//   on Ctrl+Left or Ctrl+Right there: here every question of a text item is answered.
// Everything else is as Qt's own: an editable text named by its label, whose value is its text,
// and whose text an assistive tool may read, select and edit, within the box's validator.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(QLineEdit& box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit& box() const;
    // The item of the kind that lies `step` items from the one at the offset (-1 before it, 0 at
    // it, 1 after it), or an empty text at -1, -1 if there is none.
    QString textItem(int offset, QAccessible::TextBoundaryType boundaryType, int step,
                     int* startOffset, int* endOffset) const;
    // Sets the box's text as an edit of the person's would: only what its validator accepts.
    void edit(const QString& text);
};
