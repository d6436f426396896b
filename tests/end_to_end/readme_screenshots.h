// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "launcher_screen.h"
#include "state_wait.h"
#include "x_session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QTest>
#include <QtGlobal>

// The README's screenshots of the launcher window: made from the program as it runs, and checked
// against it.

struct ReadmeScreenshot
{
    QString file; // in docs/
    int scale;
};

inline const ReadmeScreenshot readmeScreenshots[] = {
    {"screenshot.png", 1},
    {"screenshot-200-percent.png", 2},
};

// What the pictures depend on beyond the program: Qt, which draws them, and the font it finds.
// Written into each picture, so that a check can tell a different drawing from a different
// machine.
inline QString drawnWith()
{
    const QFontInfo font(QApplication::font());
    return QStringLiteral("Qt %1, %2 %3 pt")
        .arg(qVersion(), font.family(), QString::number(font.pointSizeF()));
}

namespace readme_screenshots {

// The dark pixels inside the speed box, its frame left out: the typed text and the caret.
inline int inkInTheSpeedBox(const QImage& shot, int scale)
{
    const QRect inside(speedBox.topLeft() * scale, speedBox.size() * scale);
    int ink = 0;
    for (int y = inside.top() + 3 * scale; y <= inside.bottom() - 3 * scale; ++y)
        for (int x = inside.left() + 3 * scale; x <= inside.right() - 3 * scale; ++x)
            ink += qGray(shot.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

// Whether the speed box shows a selection: the "0" Start puts there is selected until a key
// replaces it.
inline bool speedBoxShowsASelection(const QImage& shot, int scale)
{
    const QRect inside(speedBox.topLeft() * scale, speedBox.size() * scale);
    const QRgb highlight = QApplication::palette().highlight().color().rgb();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (shot.pixel(x, y) == highlight)
                return true;
    return false;
}

} // namespace readme_screenshots

// The window as the README shows it, at the scale: after Start, with the speed 100 typed in, the
// pointer away from the window. The caret blinks; of the pictures over a blink, the one that
// shows it. A null image if the program showed no such window.
inline QImage windowAsTheReadmeShowsIt(int scale)
{
    using namespace readme_screenshots;
    RunningProgram program(ROCKET_LAUNCHER, {"QT_SCALE_FACTOR=" + QString::number(scale)});
    if (!program.hasWindow())
        return {};
    program.click(startButton * scale);
    if (!QTest::qWaitFor(
            [&] {
                const QImage shot = program.screenshot();
                return speedBoxIsShown(shot, scale) && speedBoxShowsASelection(shot, scale);
            },
            stateWaitMs))
        return {};
    // Away from the window, which has the screen's top left: no button under the pointer is lit.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    outputOf("xdotool", {"mousemove", QString::number(screen.width() - 1),
                         QString::number(screen.height() - 1)});
    program.type("100");
    if (!QTest::qWaitFor([&] { return !speedBoxShowsASelection(program.screenshot(), scale); },
                         stateWaitMs))
        return {};

    // Longer than a blink, which Qt's default makes a second, caret shown half of it.
    QImage withCaret = program.screenshot();
    QElapsedTimer watching;
    watching.start();
    while (watching.elapsed() < 1500) {
        const QImage shot = program.screenshot();
        if (inkInTheSpeedBox(shot, scale) > inkInTheSpeedBox(withCaret, scale))
            withCaret = shot;
        QTest::qWait(20);
    }
    withCaret.setText("Software", drawnWith());
    return withCaret;
}
