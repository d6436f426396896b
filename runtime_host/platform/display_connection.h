// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class DisplayProbe;
class QApplication;
class QObject;
class QTranslator;
class QWindow;

// The application, connected to the window system, for as long as this lives. Where Qt can reach
// no display it aborts, with a core and the advice to reinstall; this ends the program instead,
// with status 1 and one line that names the displays it tried. A display that answers is waited
// for however slow it is; one that answers nothing, from the start or after a while, until the
// window's first frame is shown, is told of on standard error after 3 seconds of silence, and
// ends the program after 30. Once Qt has connected, a display that goes away ends the program
// with status 1 and one line that names it, in place of Qt's words. What Qt says while it
// connects is passed on once it has. The program's lines are in the language of `language`, read
// before the application that would translate them is there.
class DisplayConnection
{
public:
    DisplayConnection(int& argc, char** argv, const QTranslator& language);
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    // The patience ends with the window's first frame.
    void waitForTheFirstFrameOf(QWindow& window);

private:
    class Patience;
    static void endIfTheDisplayIsLost(QtMsgType type, const QMessageLogContext& context,
                                      const QString& text);

    std::unique_ptr<QApplication> application;
    std::unique_ptr<DisplayProbe> probe; // the program's own connection, asked while it waits
    std::unique_ptr<Patience> patience;
    std::unique_ptr<QObject> firstFrame;
    QtMessageHandler passOn = nullptr; // the handler before the program's
    QString lostLine;                  // said if the display goes away
};
