// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "platform/lost_display.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <dlfcn.h>

namespace {

// Asked of libxcb as Qt's X11 platform loaded it: the program binds none of its symbols.
bool hasBroken(xcb_connection_t* connection)
{
    void* const library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return false;
    const auto hasError = reinterpret_cast<decltype(xcb_connection_has_error)*>(
        dlsym(library, "xcb_connection_has_error"));
    const bool broken = hasError && hasError(connection) != 0;
    dlclose(library);
    return broken;
}

} // namespace

bool saysTheDisplayIsLost(const QString& qtsWarning)
{
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return hasBroken(x11->connection());
    // Qt 6.4's Wayland client shows its connection's error to nobody but in its own words: "The
    // Wayland connection broke. Did the Wayland compositor die?", or "... experienced a fatal
    // error".
    return QGuiApplication::platformName().startsWith(u"wayland") &&
           qtsWarning.startsWith(u"The Wayland connection");
}
