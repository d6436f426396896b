// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>

class Host;
class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

using Procedure = std::function<void()>;

// Handles through which procedures change the form. Each refers to a control the host owns;
// the host hands them out and they stay valid as long as it lives.

class Label
{
public:
    void setCaption(const QString& caption);

private:
    friend class Host;
    Label(QLabel& widget, QWidget* described) : widget(&widget), described(described) {}

    QLabel* widget;
    QWidget* described; // the control whose description is this label's caption, if any
};

class TextBox
{
public:
    // The most characters a box holds, as a person sees them. No speed comes near it: a double's
    // longest exact decimal form has 1076. A box with far more would be laid out anew, at every
    // key and blink of the caret, for longer than a person waits. An edit that would go beyond it
    // is refused whole.
    static constexpr int longestText = 10'000;

    QString text() const;
    // A different text runs the Change procedure before this returns.
    void setText(const QString& text);
    void setVisible(bool visible);
    void setFocus(); // selects the text too, so that what is typed next replaces it
    void onChange(Procedure procedure);

private:
    friend class Host;
    TextBox(Host& host, QLineEdit& widget) : host(&host), widget(&widget) {}

    friend double textToDouble(const TextBox& box);

    Host* host;
    QLineEdit* widget;
};

// The box's text, read afresh, as a double in the user's locale. A text that is no number fails,
// told in the form's sentences for the box, which gets the focus once it has been reported.
double textToDouble(const TextBox& box);

class CommandButton
{
public:
    void setEnabled(bool enabled);
    void onClick(Procedure procedure);

private:
    friend class Host;
    CommandButton(Host& host, QPushButton& widget) : host(&host), widget(&widget) {}

    Host* host;
    QPushButton* widget;
};

class Image
{
public:
    float top() const;         // twips
    void setTop(double twips); // fails outside the range of positions a control accepts

private:
    friend class Host;
    Image(const Host& host, PictureBox& widget) : host(&host), widget(&widget) {}

    const Host* host;
    PictureBox* widget;
};
