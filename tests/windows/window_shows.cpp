// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

// Whether an X window shows a picture in its top left corner: how the installer's tests see a
// page's picture. Prints how many of the picture's pixels the window shows otherwise, and ends
// with status 0 where there are none. Usage: window-shows WINDOW-ID PICTURE
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW-ID PICTURE\n", argv[0]);
        return 2;
    }
    const QGuiApplication application(argc, argv);
    const auto window = static_cast<WId>(std::strtoull(argv[1], nullptr, 0));
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const QImage shown = application.primaryScreen()->grabWindow(window).toImage().convertToFormat(
        QImage::Format_RGB32);
    if (picture.isNull() || shown.width() < picture.width() || shown.height() < picture.height()) {
        std::fprintf(stderr, "the window (%dx%d) cannot show the picture (%dx%d)\n", shown.width(),
                     shown.height(), picture.width(), picture.height());
        return 1;
    }
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            differing += shown.pixel(x, y) != picture.pixel(x, y);
    std::printf("%d of %d pixels differ\n", differing, picture.width() * picture.height());
    return differing == 0 ? 0 : 1;
}
