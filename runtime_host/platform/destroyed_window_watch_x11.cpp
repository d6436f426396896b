// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "platform/destroyed_window_watch.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

#include <cstdint>

// Filters the application's native events from construction to destruction, so the application
// object must outlive the watch, and hands the window id of each X destroy notice to the callback.
DestroyedWindowWatch::DestroyedWindowWatch(std::function<void(quintptr window)> destroyed)
    : destroyed(std::move(destroyed))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DestroyedWindowWatch::~DestroyedWindowWatch()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* event,
                                             qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    constexpr std::uint8_t sentByAClient = 0x80;
    // With the top bit masked off, 0x91 counts as 0x11, XCB_DESTROY_NOTIFY, just as an unsent one
    // does.
    if ((generic->response_type & ~sentByAClient) == XCB_DESTROY_NOTIFY)
        destroyed(static_cast<const xcb_destroy_notify_event_t*>(event)->window);
    // Even a reported event goes on to Qt.
    return false;
}
