// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "widgets/frame_pacing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>

namespace {

std::chrono::nanoseconds refreshInterval(const QWindow& window)
{
    const QScreen* screen = window.screen();
    const double rate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / rate));
}

} // namespace

FramePacing::FramePacing(QWidget& window)
    // Only Wayland's requestUpdate() waits for the display (its compositor's frame callbacks);
    // elsewhere it comes after a fixed 5 ms, faster than any screen refreshes.
    : window(window), compositorPaces(QGuiApplication::platformName().startsWith(u"wayland"))
{
}

void FramePacing::startPacing()
{
    paced = true;
}

void FramePacing::stopPacing()
{
    paced = false;
    if (held.empty())
        return;
    // A compositor's frame already asked for still comes, and is taken with nothing to show.
    if (!compositorPaces) {
        refreshTimer.stop();
        frameRequested = false;
    }
    showFrame();
}

void FramePacing::moveAtNextFrame(QWidget& control, int top)
{
    const auto move = std::ranges::find(held, &control, &HeldMove::control);
    if (move != held.end()) {
        move->top = top;
        return;
    }
    // Most steps of a slow flight stay on the same row, and Qt's move checks every overlapping
    // sibling even when the place is unchanged.
    if (top == control.y())
        return;
    if (!paced) {
        control.move(control.x(), top);
        return;
    }
    held.push_back({&control, top});
    requestFrame();
}

void FramePacing::requestFrame()
{
    if (frameRequested)
        return;
    QWindow* const shown = window.windowHandle();
    if (!shown || !window.isVisible()) {
        showFrame(); // nothing on the screen to keep pace with
        return;
    }
    if (compositorPaces) {
        if (watchedWindow != shown) {
            shown->installEventFilter(this);
            watchedWindow = shown;
        }
        frameRequested = true;
        shown->requestUpdate();
        return;
    }
    const std::chrono::nanoseconds interval = refreshInterval(*shown);
    const std::chrono::nanoseconds since(sinceLastFrame.isValid() ? sinceLastFrame.nsecsElapsed()
                                                                  : interval.count());
    if (since >= interval) {
        showFrame();
        return;
    }
    frameRequested = true;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(interval - since);
    refreshTimer.start(static_cast<int>(wait.count()), Qt::PreciseTimer, this);
}

bool FramePacing::eventFilter(QObject* watched, QEvent* event)
{
    // Taken whole: the window's own handling repaints every control, where only the moves need
    // painting. Widgets ask for no update of their window themselves; they post their own.
    if (event->type() != QEvent::UpdateRequest || watched != watchedWindow || !frameRequested)
        return false;
    frameRequested = false;
    showFrame();
    return true;
}

void FramePacing::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != refreshTimer.timerId())
        return;
    refreshTimer.stop();
    frameRequested = false;
    showFrame();
}

void FramePacing::showFrame()
{
    if (held.empty())
        return;
    sinceLastFrame.start();
    for (const HeldMove& move : held)
        if (move.top != move.control->y())
            move.control->move(move.control->x(), move.top);
    held.clear();
    // Painted now, not at the event loop's next pass: this is the frame.
    QEvent paint(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &paint);
}
