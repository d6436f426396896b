// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "state_wait.h"
#include "x_session.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>

// Openbox on the test's X server, with Debian's own configuration (so that nothing in the user's
// home changes it): it frames, places and focuses the windows, as on a desktop.
class Openbox
{
public:
    Openbox()
    {
        if (QStandardPaths::findExecutable("openbox").isEmpty()) {
            whyNotRunning = "openbox is not installed";
            return;
        }
        openbox.setProcessChannelMode(QProcess::ForwardedChannels);
        openbox.start("openbox", {"--sm-disable", "--config-file", configuration});
        // Running once it has announced itself on the root window.
        if (!openbox.waitForStarted() ||
            !QTest::qWaitFor([this] { return openbox.state() == QProcess::Running && announced(); },
                             stateWaitMs))
            whyNotRunning = "openbox did not start";
    }

    ~Openbox() { endServer(openbox); }

    Openbox(const Openbox&) = delete;
    Openbox& operator=(const Openbox&) = delete;

    bool isRunning() const
    {
        return whyNotRunning.isEmpty() && openbox.state() == QProcess::Running;
    }
    QString failure() const { return whyNotRunning; }

    // The close button of a window's frame, in screen coordinates: in the theme of this
    // configuration (Clearlooks, title layout "NLIMC") it ends the title bar, its centre 12 pixels
    // in from the frame's right edge and half the title bar down.
    static QPoint closeButton(const QRect& frame, int titleBarHeight)
    {
        return {frame.right() - 12, frame.top() + titleBarHeight / 2};
    }

    static constexpr const char* configuration = "/etc/xdg/openbox/rc.xml";

private:
    static bool announced()
    {
        QProcess xprop;
        xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        xprop.waitForFinished(10000);
        return xprop.readAllStandardOutput().contains("window id");
    }

    QProcess openbox;
    QString whyNotRunning;
};
