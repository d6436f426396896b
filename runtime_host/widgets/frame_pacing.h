// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;
class QWindow;

// Paces the moves of a window's controls to the frames the display shows, while a procedure runs.
// A procedure may move a control tens of thousands of times a second, while the display shows a
// frame at most once a refresh: a move is held until the window's next frame is due and shown
// then, so the moves between two frames cost no paint, and on Wayland no copy of the window's
// buffer. Wayland's compositor tells when it can take the next frame; elsewhere the screen's
// refresh rate sets the pace. Outside pacing a move is made at once.
class FramePacing : public QObject
{
public:
    explicit FramePacing(QWidget& window);

    void startPacing();
    // Shows every move held for the next frame, painted before this returns.
    void stopPacing();

    // Moves one of the window's controls to the row, in pixels, at the next frame.
    void moveAtNextFrame(QWidget& control, int top);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    struct HeldMove
    {
        QWidget* control; // one of the window's: it lives as long as the window
        int top;
    };

    void requestFrame();
    void showFrame();

    QWidget& window;
    const bool compositorPaces;
    std::vector<HeldMove> held;
    bool paced = false;
    bool frameRequested = false;
    QPointer<QWindow> watchedWindow; // where the compositor's frames arrive, once asked for
    QBasicTimer refreshTimer;        // where no compositor paces the frames
    QElapsedTimer sinceLastFrame;
};
