// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "platform/display_probe.h"

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <optional>

namespace {

struct wl_display;

// libwayland-client, as Qt's Wayland platform loads it: looked up when the program starts, so that
// it neither needs Wayland's library to run on X11 nor its headers to build.
class WaylandClientLibrary
{
public:
    WaylandClientLibrary() : library(dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL))
    {
        if (!library)
            return;
        connect = reinterpret_cast<Connect>(dlsym(library, "wl_display_connect"));
        roundtrip = reinterpret_cast<Roundtrip>(dlsym(library, "wl_display_roundtrip"));
        disconnect = reinterpret_cast<Disconnect>(dlsym(library, "wl_display_disconnect"));
    }
    ~WaylandClientLibrary()
    {
        if (library)
            dlclose(library);
    }
    WaylandClientLibrary(const WaylandClientLibrary&) = delete;
    WaylandClientLibrary& operator=(const WaylandClientLibrary&) = delete;

    bool isComplete() const { return connect && roundtrip && disconnect; }

    using Connect = wl_display* (*)(const char* name);
    using Roundtrip = int (*)(wl_display* display);
    using Disconnect = void (*)(wl_display* display);
    Connect connect = nullptr;
    Roundtrip roundtrip = nullptr;
    Disconnect disconnect = nullptr;

private:
    void* library;
};

} // namespace

struct DisplayProbe::Connection
{
    Connection() = default;
    ~Connection()
    {
        if (x)
            xcb_disconnect(x);
        if (wayland)
            waylandClient->disconnect(wayland);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* x = nullptr;
    std::optional<WaylandClientLibrary> waylandClient;
    wl_display* wayland = nullptr;
};

DisplayProbe::DisplayProbe(const QString& platform)
{
    if (platform == u"xcb") {
        connection = std::make_unique<Connection>();
        // Returns once the server has answered the connection set-up, or failed to.
        connection->x = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection->x))
            result = Outcome::cannotBeOpened;
    } else if (platform.startsWith(u"wayland")) {
        // A socket handed over by whoever started the program is Qt's to take, and only once.
        if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
            return;
        connection = std::make_unique<Connection>();
        const WaylandClientLibrary& library = connection->waylandClient.emplace();
        if (!library.isComplete())
            return; // Qt's Wayland platform cannot load either, and says so
        connection->wayland = library.connect(nullptr);
        if (!connection->wayland || library.roundtrip(connection->wayland) < 0)
            result = Outcome::cannotBeOpened;
    }
}

DisplayProbe::~DisplayProbe() = default;
