// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "readme_screenshots.h"

#include <QApplication>
#include <QDir>

// Makes the README's screenshots from the program, on the X server the environment names, into
// the folder given: cmake --build build --target screenshots.
int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    if (argc != 2) {
        qCritical("usage: make_screenshots FOLDER");
        return 2;
    }
    for (const auto& [file, scale] : readmeScreenshots) {
        const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath(file);
        const QImage shot = windowAsTheReadmeShowsIt(scale);
        if (shot.isNull() || !shot.save(path)) {
            qCritical("%s: not made", qPrintable(path));
            return 1;
        }
        qInfo("%s: %s", qPrintable(path), qPrintable(drawnWith()));
    }
    return 0;
}
