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
    QString text() const;
    void setText(const QString& text); // a different text runs the Change procedure before this returns
    void setVisible(bool visible);
    void setFocus();
    void onChange(Procedure procedure);

private:
    friend class Host;
    TextBox(Host& host, QLineEdit& widget) : host(&host), widget(&widget) {}

    Host* host;
    QLineEdit* widget;
};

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
    float top() const; // twips
    void setTop(double twips); // fails outside the range of positions a control accepts

private:
    friend class Host;
    explicit Image(PictureBox& widget) : widget(&widget) {}

    PictureBox* widget;
};
