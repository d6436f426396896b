// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "widgets/refusal_notice.h"

#include <QEvent>
#include <QLineEdit>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

RefusalNotice::RefusalNotice(QWidget& form, std::chrono::milliseconds shownFor)
    : QLabel(&form, Qt::ToolTip | Qt::FramelessWindowHint | Qt::BypassGraphicsProxyWidget)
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
    setWordWrap(true);
    this->shownFor.setSingleShot(true);
    this->shownFor.setInterval(shownFor);
    connect(&this->shownFor, &QTimer::timeout, this, &QWidget::hide);
    form.installEventFilter(this);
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
    placeBesideTheBox();
    show();
    shownFor.start();
}

bool RefusalNotice::eventFilter(QObject* /*form*/, QEvent* event)
{
    if (!isVisible())
        return false;
    switch (event->type()) {
    case QEvent::Move:
        placeBesideTheBox();
        break;
    case QEvent::Hide: // also when it is minimised, by the window system
        hide();
        break;
    default:
        break;
    }
    return false;
}

void RefusalNotice::placeBesideTheBox()
{
    const QScreen* screen = box ? box->screen() : nullptr;
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // On one line if it fits on the screen, else wrapped to the screen's width. A wrapping label's
    // own size hint would wrap it at some eighty characters, even where the screen is wide.
    setWordWrap(false);
    const int width = std::min(sizeHint().width(), area.width());
    setWordWrap(true);
    resize(width, heightForWidth(width));
    // Below the box, where it hides none of what the person is typing; above it where the screen
    // ends below; and whole on the screen, however near its edges the box is.
    const QRect boxArea(box->mapToGlobal(QPoint(0, 0)), box->size());
    const int top = boxArea.bottom() + 1 + height() <= area.bottom() + 1 ? boxArea.bottom() + 1
                                                                         : boxArea.top() - height();
    move(std::clamp(boxArea.left(), area.left(), area.right() + 1 - this->width()),
         std::clamp(top, area.top(), std::max(area.top(), area.bottom() + 1 - height())));
}
