// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "form1_layout.h"

#include <QImage>
#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QString>

#include <algorithm>
#include <optional>

// What the launcher window shows, read from a screenshot of it.

// Pixel places of the window's controls at 100%, centres of the buttons.
inline const QPoint startButton = pixelsOf("cmdStart").center();
inline const QPoint launchButton = pixelsOf("cmdLaunch").center();
inline const QPoint quitButton = pixelsOf("cmdQuit").center();
inline const QRect speedBox = pixelsOf("txtSpeed");
inline const int rocketLeft = pixelsOf("imgRocket").left();
inline const int rocketRowAtOpening = pixelsOf("imgRocket").top();
inline constexpr int launchPositionRow = 200; // 3000 twips, where Start puts the rocket

inline QImage asset(const QString& file)
{
    return QImage(ASSETS_DIR "/" + file);
}

inline QRgb background(const QImage& shot)
{
    return shot.pixel(2, shot.height() - 2);
}

// Where the rocket's top is drawn in the screenshot: the row at which every visible row of the
// picture stands in the window pixel for pixel; none if it is nowhere.
inline std::optional<int>
rocketTopIn(const QImage& shot, const QImage& picture = asset("rocket.png"), int left = rocketLeft)
{
    const QImage rocket = picture.convertToFormat(QImage::Format_RGB888);
    for (int top = -rocket.height() + 1; top < shot.height(); ++top) {
        bool matches = true;
        for (int row = std::max(0, -top);
             matches && row < rocket.height() && top + row < shot.height(); ++row)
            for (int column = 0; matches && column < rocket.width(); ++column)
                matches = shot.pixel(left + column, top + row) == rocket.pixel(column, row);
        if (matches)
            return top;
    }
    return std::nullopt;
}

// Whether no pixel of the rocket's column differs from the window's background; the heading,
// which begins within it, is left out.
inline bool rocketColumnIsEmpty(const QImage& shot)
{
    const int headingLeft = pixelsOf("lblPrompt").left();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = rocketLeft; x < headingLeft; ++x)
            if (shot.pixel(x, y) != background(shot))
                return false;
    return true;
}

inline bool speedBoxIsShown(const QImage& shot, int scale = 1)
{
    const QPoint centre = speedBox.center() * scale;
    return shot.pixel(centre) == qRgb(255, 255, 255) && shot.pixel(centre) != background(shot);
}

// The failure message as the program shows it, drawn here by the same Qt with the same style.
inline QImage messageAsShown(const QString& message, QMessageBox::Icon icon = QMessageBox::Critical)
{
    QMessageBox box(icon, "Form1", message, QMessageBox::Ok);
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.show();
    return box.grab().toImage().convertToFormat(QImage::Format_RGB888);
}
