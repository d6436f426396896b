// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "platform/display_probe.h"

#include <xcb/xcb.h>

#include <dlfcn.h>
#include <sys/socket.h>

#include <cstdlib>
#include <optional>

namespace {

struct wl_display;

// A window system's client library, looked up as the program runs, as Qt's platforms load theirs:
// the program runs where either is missing, and its start binds none of their symbols.
class ClientLibrary
{
public:
    ClientLibrary(const char* name, int binding) : library(dlopen(name, binding | RTLD_LOCAL)) {}
    ~ClientLibrary()
    {
        if (library)
            dlclose(library);
    }
    ClientLibrary(const ClientLibrary&) = delete;
    ClientLibrary& operator=(const ClientLibrary&) = delete;

    template <typename Function> Function* find(const char* symbol) const
    {
        return library ? reinterpret_cast<Function*>(dlsym(library, symbol)) : nullptr;
    }

private:
    void* library;
};

// libxcb, which Qt's X11 platform loads later anyway; bound lazily, as Qt loads its plugins.
struct XClient
{
    ClientLibrary library{"libxcb.so.1", RTLD_LAZY};
    decltype(xcb_connect)* connect = library.find<decltype(xcb_connect)>("xcb_connect");
    decltype(xcb_connection_has_error)* hasError =
        library.find<decltype(xcb_connection_has_error)>("xcb_connection_has_error");
    decltype(xcb_disconnect)* disconnect = library.find<decltype(xcb_disconnect)>("xcb_disconnect");
    decltype(xcb_get_file_descriptor)* socket =
        library.find<decltype(xcb_get_file_descriptor)>("xcb_get_file_descriptor");
    decltype(xcb_get_input_focus)* askFocus =
        library.find<decltype(xcb_get_input_focus)>("xcb_get_input_focus");
    decltype(xcb_get_input_focus_reply)* focusReply =
        library.find<decltype(xcb_get_input_focus_reply)>("xcb_get_input_focus_reply");

    bool isComplete() const
    {
        return connect && hasError && disconnect && socket && askFocus && focusReply;
    }
};

// libwayland-client, needed only on a Wayland display.
struct WaylandClient
{
    ClientLibrary library{"libwayland-client.so.0", RTLD_NOW};
    wl_display* (*connect)(const char* name) =
        library.find<wl_display*(const char*)>("wl_display_connect");
    int (*roundtrip)(wl_display* display) = library.find<int(wl_display*)>("wl_display_roundtrip");
    void (*disconnect)(wl_display* display) =
        library.find<void(wl_display*)>("wl_display_disconnect");
    int (*socket)(wl_display* display) = library.find<int(wl_display*)>("wl_display_get_fd");

    bool isComplete() const { return connect && roundtrip && disconnect && socket; }
};

} // namespace

struct DisplayProbe::Connection
{
    Connection() = default;
    ~Connection()
    {
        if (x)
            xClient->disconnect(x);
        if (wayland)
            waylandClient->disconnect(wayland);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::optional<XClient> xClient;
    xcb_connection_t* x = nullptr;
    std::optional<WaylandClient> waylandClient;
    wl_display* wayland = nullptr;
};

DisplayProbe::DisplayProbe(const QString& platform)
{
    if (platform == u"xcb") {
        connection = std::make_unique<Connection>();
        const XClient& client = connection->xClient.emplace();
        if (!client.isComplete())
            return; // Qt's X11 platform cannot load either, and says so
        // Returns once the server has answered the connection set-up, or failed to.
        connection->x = client.connect(nullptr, nullptr);
        if (client.hasError(connection->x))
            result = Outcome::cannotBeOpened;
    } else if (platform.startsWith(u"wayland")) {
        // A socket handed over by whoever started the program is Qt's to take, and only once.
        if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
            return;
        connection = std::make_unique<Connection>();
        const WaylandClient& client = connection->waylandClient.emplace();
        if (!client.isComplete())
            return; // Qt's Wayland platform cannot load either, and says so
        connection->wayland = client.connect(nullptr);
        if (!connection->wayland || client.roundtrip(connection->wayland) < 0)
            result = Outcome::cannotBeOpened;
    }
}

DisplayProbe::~DisplayProbe() = default;

bool DisplayProbe::answersAgain()
{
    if (result != Outcome::answered || !connection)
        return false;
    if (connection->x) {
        const XClient& client = *connection->xClient;
        // The cheapest request with a reply; none when the connection is cut.
        xcb_get_input_focus_reply_t* reply =
            client.focusReply(connection->x, client.askFocus(connection->x), nullptr);
        std::free(reply);
        return reply != nullptr;
    }
    if (connection->wayland)
        return connection->waylandClient->roundtrip(connection->wayland) >= 0;
    return false;
}

void DisplayProbe::cutOff()
{
    // A round trip waits in poll() on the socket: shut, it wakes with the end of the stream.
    if (connection && connection->x)
        ::shutdown(connection->xClient->socket(connection->x), SHUT_RDWR);
    if (connection && connection->wayland)
        ::shutdown(connection->waylandClient->socket(connection->wayland), SHUT_RDWR);
}
