// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QClipboard>
#include <QValidator>

#include <functional>

class QInputMethodEvent;
class QLineEdit;
class QMenu;

// Holds a text box to a number of characters as a person sees them (an accented letter, an emoji
// with its skin tone, a flag: one each), however the text comes in: typed, pasted, dropped or from
// an input method. A paste (its keys, the middle button, a drop, the box's menu) or an input
// method's text is weighed before the box takes it: the box inserts a text unit by unit, and undoes
// a refused one unit by unit at a cost that grows with the square of its length, so a long text
// refused afterwards would cost seconds. The box cuts what comes in by the other ways (a key, a
// screen reader's edit) at its maximum length, in UTF-16 units, set just beyond the most a
// character takes; a text that reaches it is refused whatever it holds, and so is never counted or
// laid out. `refused` is called from inside the box's handling of the edit.
class LengthBound : public QValidator
{
public:
    // No character comes near: the longest emoji sequences (a family of four, each with a skin
    // tone) take 19 units, and a letter with its marks at most 31 in text that keeps to Unicode's
    // stream-safe format (a base and thirty marks).
    static constexpr int unitsACharacter = 32;

    LengthBound(QLineEdit& box, int longest, std::function<void()> refused);

    State validate(QString& text, int& position) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the caret and the selection are, to be put back when an edit is refused.
    struct Caret
    {
        int position;
        int selectionStart;
        int selectionLength;
    };

    bool holds(const QString& text) const;
    // Whether the text, pasted over the selection, at a position or in place of the text's units
    // from start to end, was refused.
    bool refusedOverTheSelection(const QString& pasted);
    bool refusedAt(int position, const QString& pasted);
    bool refusedBetween(const QString& text, int start, int end, const QString& pasted);
    bool refusedCommitOf(const QInputMethodEvent& input);
    void weighPasteOf(const QMenu& menu);
    Caret caret() const;
    void restore(const Caret& before);

    QLineEdit& box;
    int longest;
    int mostUnits;
    std::function<void()> refused;
    Caret beforeTheGesture{}; // as the middle button went down, or a drag came in
};
