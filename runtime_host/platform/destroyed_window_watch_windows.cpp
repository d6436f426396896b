// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "platform/destroyed_window_watch.h"

// On Windows only the thread that made a window can destroy it: another program can ask it to
// close, which reaches the form as a close event, but cannot take it away unseen. There is
// nothing to watch for.

DestroyedWindowWatch::DestroyedWindowWatch(std::function<void(quintptr window)> destroyed)
    : destroyed(std::move(destroyed))
{
}

DestroyedWindowWatch::~DestroyedWindowWatch() = default;

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& /*eventType*/, void* /*event*/,
                                             qintptr* /*result*/)
{
    return false;
}
