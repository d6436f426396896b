// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "widgets/refusal_notice.h"

#include <QLineEdit>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <chrono>

RefusalNotice::RefusalNotice(QWidget& form)
    : QLabel(&form, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
{
    setObjectName("refusalNotice");
    // A tool tip's look, from the style; a tool tip window never takes the focus.
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    shownFor.setSingleShot(true);
    using namespace std::chrono_literals;
    shownFor.setInterval(8s);
    connect(&shownFor, &QTimer::timeout, this, &QWidget::hide);
}

void RefusalNotice::tell(QLineEdit& refusing, const QString& why)
{
    if (box != &refusing) {
        if (box)
            disconnect(box, nullptr, this, nullptr);
        box = &refusing;
        connect(box, &QLineEdit::textChanged, this, &QWidget::hide);
    }
    setText(why);
    resize(sizeHint()); // adjustSize() would cut a window at two thirds of the screen
    // Below the box, where it hides none of what the person is typing, and whole on the screen.
    QPoint below = refusing.mapToGlobal(QPoint(0, refusing.height()));
    if (const QScreen* screen = refusing.screen()) {
        const QRect area = screen->availableGeometry();
        below.setX(std::max(area.left(), std::min(below.x(), area.right() + 1 - width())));
    }
    move(below);
    show();
    shownFor.start();
}
