// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

// Another client may destroy a window of the program, as `xdotool windowclose` does; Qt is not
// told and goes on as if it were still there. The X server says so, to whoever listens: this
// passes on the id of every window destroyed, for as long as it lives. On Wayland and on Windows
// it hears nothing, as their windows are the program's own to destroy. Each window system's
// watch is a file of its own, destroyed_window_watch_<system>.cpp.
class DestroyedWindowWatch : public QAbstractNativeEventFilter
{
public:
    explicit DestroyedWindowWatch(std::function<void(quintptr window)> destroyed);
    ~DestroyedWindowWatch() override;
    DestroyedWindowWatch(const DestroyedWindowWatch&) = delete;
    DestroyedWindowWatch& operator=(const DestroyedWindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* event, qintptr* result) override;

private:
    std::function<void(quintptr)> destroyed;
};
