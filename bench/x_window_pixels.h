// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>

struct xcb_connection_t;

// A connection to the X server of its own, apart from the one Qt paints through: what it reads is
// what any other client sees, so a frame that Qt has not sent yet cannot show up in it.
class XWindowPixels
{
public:
    XWindowPixels(); // the display in $DISPLAY
    ~XWindowPixels();
    XWindowPixels(const XWindowPixels&) = delete;
    XWindowPixels& operator=(const XWindowPixels&) = delete;

    bool isConnected() const { return connection != nullptr; }
    xcb_connection_t* xcb() const { return connection; }
    std::uint32_t rootWindow() const { return root; }

    // The window's pixels in the area, in Format_RGB32; a null image if the server cannot read them
    // (the window is gone, unmapped or of another depth).
    QImage read(std::uint32_t window, QRect area) const;

private:
    xcb_connection_t* connection = nullptr;
    std::uint32_t root = 0;
};
