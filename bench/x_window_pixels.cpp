// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "x_window_pixels.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

XWindowPixels::XWindowPixels()
{
    int screenNumber = 0;
    xcb_connection_t* opened = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(opened)) {
        xcb_disconnect(opened);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(opened));
    for (int skipped = 0; skipped < screenNumber && screens.rem > 0; ++skipped)
        xcb_screen_next(&screens);
    connection = opened;
    root = screens.data->root;
}

XWindowPixels::~XWindowPixels()
{
    if (connection)
        xcb_disconnect(connection);
}

QImage XWindowPixels::read(std::uint32_t window, QRect area) const
{
    if (!connection || area.isEmpty())
        return {};
    const xcb_get_image_cookie_t cookie = xcb_get_image(
        connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(area.x()), static_cast<int16_t>(area.y()),
        static_cast<uint16_t>(area.width()), static_cast<uint16_t>(area.height()), ~0u);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->depth < 24)
        return {};

    // At depth 24 the server sends 32 bits a pixel, rows padded to 32 bits: QImage's RGB32 rows.
    const int rowBytes = area.width() * 4;
    if (xcb_get_image_data_length(reply.get()) < rowBytes * area.height())
        return {};
    QImage image(area.size(), QImage::Format_RGB32);
    const uint8_t* data = xcb_get_image_data(reply.get());
    for (int row = 0; row < area.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::memcpy(line, data + row * rowBytes, static_cast<std::size_t>(rowBytes));
        for (int column = 0; column < area.width(); ++column)
            line[column] |= 0xff000000u; // the server leaves the pad byte as it likes
    }
    return image;
}
