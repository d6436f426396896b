// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "bare_form.h"

#include "form1_layout.h"

#include <QIcon>
#include <QShortcut>

#include <initializer_list>
#include <limits>

namespace {

// The window is the label's parent and deletes it, so callers keep a plain pointer.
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

// The window member is declared before the pointers, so it already exists when the initialisers
// pass it as parent; moving it below them would break that.
BareForm::BareForm()
    : heading(wrappedLabel(definedText("lblPrompt"), pixelsOf("lblPrompt"), window)), speed(new QLineEdit(&window)),
      start(button(definedText("cmdStart"), pixelsOf("cmdStart"), window)),
      launch(button(definedText("cmdLaunch"), pixelsOf("cmdLaunch"), window)),
      quit(button(definedText("cmdQuit"), pixelsOf("cmdQuit"), window)),
      speedLabel(wrappedLabel(definedText("Label1"), pixelsOf("Label1"), window)), rocket(new QLabel(&window))
{
    window.setObjectName("Form1");
    heading->setObjectName("lblPrompt");
    speed->setObjectName("txtSpeed");
    speedLabel->setObjectName("Label1");
    rocket->setObjectName("imgRocket");
    window.setWindowTitle("Form1");
    window.setWindowIcon(QIcon(":/assets/window-icon.ico"));
    window.resize(clientAreaPixels());

    // Lifts QLineEdit's default limit of 32767 characters.
    speed->setMaxLength(std::numeric_limits<int>::max());
    speed->setGeometry(pixelsOf("txtSpeed"));
    speed->hide();
    launch->setEnabled(false);
    rocket->setPixmap(QPixmap(":/assets/rocket.png"));
    rocket->setScaledContents(true);
    // Qt then skips erasing the background before painting, which holds only while the picture is
    // opaque and fills the label, as the scaling above ensures.
    rocket->setAttribute(Qt::WA_OpaquePaintEvent);
    rocket->setGeometry(pixelsOf("imgRocket"));
    rocket->setFocusPolicy(Qt::NoFocus);

    // Each raise puts a widget above its siblings, so the list runs from bottom to top: heading
    // ends lowest, quit highest.
    for (QWidget* widget : std::initializer_list<QWidget*>{heading, rocket, speedLabel, speed, start, launch, quit})
        widget->raise();
    // Each call places the second widget after the first, so the chain must be built front to
    // back.
    QWidget::setTabOrder(speed, start);
    QWidget::setTabOrder(start, launch);
    QWidget::setTabOrder(launch, quit);
    // click() does nothing while the button is disabled, so Esc follows the state of start.
    QObject::connect(new QShortcut(Qt::Key_Escape, &window), &QShortcut::activated, start, &QPushButton::click);
}
