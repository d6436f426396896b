// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "bare_form.h"

#include <QIcon>
#include <QShortcut>

#include <initializer_list>
#include <limits>

namespace {

QLabel* wrappedLabel(const QString& text, QRect place, QWidget& window)
{
    auto* label = new QLabel(text, &window);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QPushButton* button(const QString& text, QRect place, QWidget& window)
{
    auto* button = new QPushButton(text, &window);
    button->setGeometry(place);
    return button;
}

} // namespace

BareForm::BareForm()
    : heading(wrappedLabel("Rocket Launcher (apparently)", {80, 8, 145, 41}, window)),
      speed(new QLineEdit(&window)), start(button("Start", {232, 176, 73, 25}, window)),
      launch(button("Launch", {232, 208, 73, 25}, window)), quit(button("Quit", {232, 240, 73, 25}, window)),
      speedLabel(wrappedLabel("Speed", {104, 72, 41, 17}, window)), rocket(new QLabel(&window))
{
    window.setObjectName("Form1");
    heading->setObjectName("lblPrompt");
    speed->setObjectName("txtSpeed");
    speedLabel->setObjectName("Label1");
    rocket->setObjectName("imgRocket");
    window.setWindowTitle("Form1");
    window.setWindowIcon(QIcon(":/assets/window-icon.ico"));
    window.resize(312, 270);

    speed->setMaxLength(std::numeric_limits<int>::max());
    speed->setGeometry(104, 88, 81, 19);
    speed->hide();
    launch->setEnabled(false);
    rocket->setPixmap(QPixmap(":/assets/rocket.png"));
    rocket->setScaledContents(true);
    rocket->setAttribute(Qt::WA_OpaquePaintEvent);
    rocket->setGeometry(24, 152, 61, 104);
    rocket->setFocusPolicy(Qt::NoFocus);

    for (QWidget* widget : std::initializer_list<QWidget*>{heading, rocket, speedLabel, speed, start, launch, quit})
        widget->raise();
    QWidget::setTabOrder(speed, start);
    QWidget::setTabOrder(start, launch);
    QWidget::setTabOrder(launch, quit);
    QObject::connect(new QShortcut(Qt::Key_Escape, &window), &QShortcut::activated, start, &QPushButton::click);
}
