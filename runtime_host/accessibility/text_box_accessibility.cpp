// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "accessibility/text_box_accessibility.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>
#include <vector>

namespace {

// Where each item of the kind begins, then the text's end: characters as a person sees them,
// words and the runs between them, sentences, lines, or the whole text.
std::vector<int> itemBoundaries(const QString& text, QAccessible::TextBoundaryType kind)
{
    const auto length = static_cast<int>(text.size());
    std::vector<int> boundaries{0};
    const auto finderType = [kind] {
        if (kind == QAccessible::CharBoundary)
            return QTextBoundaryFinder::Grapheme;
        return kind == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                 : QTextBoundaryFinder::Sentence;
    };
    switch (kind) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        // As in Qt's own, only an item's start or end parts: "1, 5" is "1", ", " and "5".
        QTextBoundaryFinder finder(finderType(), text);
        for (qsizetype at = finder.toNextBoundary(); 0 < at && at < length;
             at = finder.toNextBoundary())
            if (finder.boundaryReasons() &
                (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
                boundaries.push_back(static_cast<int>(at));
        break;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        for (qsizetype at = text.indexOf(u'\n'); 0 <= at && at + 1 < length;
             at = text.indexOf(u'\n', at + 1))
            boundaries.push_back(static_cast<int>(at + 1));
        break;
    case QAccessible::NoBoundary:
        break;
    }
    boundaries.push_back(length);
    return boundaries;
}

} // namespace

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
    state.editable = true;
    return state;
}

QString TextBoxAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return box().text();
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
    const QString shown = box().text();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, shown.size());
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, shown.size());
    return shown.mid(start, end - start);
}

int TextBoxAccessible::characterCount() const
{
    return static_cast<int>(box().text().size());
}

QRect TextBoxAccessible::characterRect(int offset) const
{
    const QString shown = box().text();
    if (offset < 0 || offset > shown.size())
        return {};
    // Where the box lays its text out: inside its frame and margins, from the left, unscrolled.
    QStyleOptionFrame frame;
    frame.initFrom(&box());
    const QRect contents =
        box().style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box()) -
        box().textMargins();
    const QFontMetrics metrics(box().font());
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

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    return textItem(offset, boundaryType, -1, startOffset, endOffset);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const
{
    return textItem(offset, boundaryType, 0, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const
{
    return textItem(offset, boundaryType, 1, startOffset, endOffset);
}

QString TextBoxAccessible::textItem(int offset, QAccessible::TextBoundaryType boundaryType,
                                    int step, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    const QString shown = box().text();
    const auto length = static_cast<int>(shown.size());
    // By Qt's convention -1 is the end of the text and -2 the caret.
    if (offset == -1)
        offset = length;
    else if (offset == -2)
        offset = box().cursorPosition();
    if (shown.isEmpty() || offset < 0 || offset > length)
        return {};

    const std::vector<int> boundaries = itemBoundaries(shown, boundaryType);
    const auto items = static_cast<int>(boundaries.size()) - 1;
    // The item that begins at or before the offset. At the end there is no character, word or
    // sentence, only the one after the last; a caret there is still on the last line.
    int item =
        static_cast<int>(std::ranges::upper_bound(boundaries, offset) - boundaries.begin()) - 1;
    const bool endIsInTheLastItem = boundaryType == QAccessible::LineBoundary ||
                                    boundaryType == QAccessible::ParagraphBoundary ||
                                    boundaryType == QAccessible::NoBoundary;
    if (offset == length)
        item = endIsInTheLastItem ? items - 1 : items;
    item += step;
    if (item < 0 || item >= items)
        return {};
    *startOffset = boundaries[static_cast<std::size_t>(item)];
    *endOffset = boundaries[static_cast<std::size_t>(item) + 1];
    return shown.mid(*startOffset, *endOffset - *startOffset);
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
    QString edited = box().text();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, edited.size());
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, edited.size());
    edit(edited.replace(start, end - start, text));
}
