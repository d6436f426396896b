// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "platform/end_at_once.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// On Linux the program shows on X11 or on Wayland, as Qt chooses when it starts: only Wayland's
// end is unsafe.
void endAtOnceWhereTakingWindowsDownIsUnsafe(int status)
{
    if (!QGuiApplication::platformName().startsWith(u"wayland"))
        return;
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check(); // as at exit: the application and what it holds are still reachable
#endif
    // Two faults of Qt 6.4's Wayland client make ending the usual way unsafe:
    // - taking a window down frees its frame callback without the lock under which the thread
    //   that reads frame callbacks frees the same one: with a frame under way, as all through a
    //   flight, both may free it, and libwayland aborts;
    // - disconnecting can hang: the event thread can stop while holding a read that the main
    //   thread prepared for it an instant before (each pass of the event loop prepares one), so
    //   the thread that reads frame callbacks waits for that read forever, and the disconnection
    //   for that thread.
    // Nothing of the program's own is left to end, and the compositor clears away what a client
    // leaves as it goes.
    std::fflush(nullptr);
    std::_Exit(status);
}
