// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "state_wait.h"
#include "x_session.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

// A Wayland desktop of the test's own: weston, nested in the test's X server. Its x11 back end
// gives it a seat, so the X input that xdotool sends to weston's window reaches the Wayland
// clients as real pointer and keyboard input; headless weston has none.
class WestonSession
{
public:
    // A window on the desktop as weston's scene graph lists it, in the coordinates of its output.
    struct Toplevel
    {
        qint64 pid = 0;
        int surface = 0;
        QString title;
        QString appId;
        QRect frame;      // the whole surface, with the frame that Qt draws itself
        QRect clientArea; // the part Qt declares opaque: the window without its frame
    };

    WestonSession()
    {
        if (QStandardPaths::findExecutable("weston").isEmpty()) {
            whyNotRunning = "weston is not installed";
            return;
        }
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            whyNotRunning = "there is no X server to nest weston in";
            return;
        }
        // A runtime directory of its own (QTemporaryDir makes it 0700, as Wayland asks), so that
        // nothing else on the machine, nor a missing XDG_RUNTIME_DIR, matters.
        environment.insert("XDG_RUNTIME_DIR", runtimeDirectory.path());
        environment.insert("WAYLAND_DISPLAY", socketName);
        // No on-screen keyboard, which weston would open over every text box; no panel, whose
        // clock would change the screen under the tests.
        QFile configuration(runtimeDirectory.filePath("weston.ini"));
        if (!configuration.open(QIODevice::WriteOnly) ||
            configuration.write(
                "[input-method]\npath=\n"
                "[shell]\npanel-position=none\nstartup-animation=none\nanimation=none\n") < 0) {
            whyNotRunning = "cannot write weston's configuration";
            return;
        }
        configuration.close();

        weston.setProcessEnvironment(environment);
        weston.setProcessChannelMode(QProcess::MergedChannels);
        // --debug lets weston-screenshooter and weston-debug in. An idle time of 0 never locks
        // the desktop, which weston does after 300 s without input, however long a test waits.
        weston.start("weston",
                     {"--backend=x11-backend.so", "--use-pixman", "--socket=" + socketName,
                      "--config=" + configuration.fileName(), "--debug", "--idle-time=0",
                      QStringLiteral("--width=%1").arg(outputSize.width()),
                      QStringLiteral("--height=%1").arg(outputSize.height())});
        // Ready once its shell has drawn the desktop's background.
        const bool ready = weston.waitForStarted() &&
                           QTest::qWaitFor(
                               [this] {
                                   return weston.state() == QProcess::Running &&
                                          sceneGraph().contains("background for output");
                               },
                               stateWaitMs);
        xWindow =
            outputOf("xdotool", {"search", "--class", "^Weston Compositor$"}).section('\n', 0, 0);
        if (!ready || xWindow.isEmpty()) {
            whyNotRunning =
                "weston did not start: " + QString::fromUtf8(weston.readAll()).right(2000);
            return;
        }
        // Its window takes the X keyboard focus, which, with no X window manager, it keeps.
        outputOf("xdotool", {"windowfocus", "--sync", xWindow});
        // Weston moves its pointer by how far the X pointer moved, held within its output. Once
        // both have been pushed into the far corner and back to the near one they agree, as
        // long as the X pointer stays within weston's window.
        movePointer({outputSize.width() - 1, outputSize.height() - 1});
        movePointer({0, 0});
    }

    ~WestonSession() { endServer(weston); }

    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    bool isRunning() const
    {
        return whyNotRunning.isEmpty() && weston.state() == QProcess::Running;
    }
    QString failure() const { return whyNotRunning; }

    // What a Wayland client of this desktop needs; DISPLAY is left out, so that a Qt program
    // cannot fall back to X11.
    QProcessEnvironment clientEnvironment() const
    {
        QProcessEnvironment client = QProcessEnvironment::systemEnvironment();
        client.remove("DISPLAY");
        client.insert("XDG_RUNTIME_DIR", runtimeDirectory.path());
        client.insert("WAYLAND_DISPLAY", socketName);
        client.insert("QT_QPA_PLATFORM", "wayland");
        return client;
    }

    // Where a client started with its requests traced writes them.
    QString traceFile() const { return runtimeDirectory.filePath("client-requests.log"); }
    QString socketPath() const { return runtimeDirectory.filePath(socketName); }

    // The output as weston composes it, taken by weston-screenshooter.
    QImage screenshot() const
    {
        QTemporaryDir directory(runtimeDirectory.filePath("shot-XXXXXX"));
        QProcess screenshooter;
        screenshooter.setProcessEnvironment(environment);
        screenshooter.setWorkingDirectory(directory.path());
        screenshooter.start("weston-screenshooter", {});
        if (!screenshooter.waitForFinished(10000))
            screenshooter.kill();
        const QStringList shots = QDir(directory.path()).entryList({"*.png"});
        if (shots.isEmpty())
            return {};
        return QImage(directory.filePath(shots.first())).convertToFormat(QImage::Format_RGB888);
    }

    // The windows of a program, as weston sees them, in stacking order: the top one first.
    std::vector<Toplevel> toplevelsOf(qint64 pid) const
    {
        static const QRegularExpression view(
            R"(role xdg_toplevel, PID (\d+), surface ID (\d+), top-level window '(.*)' of (.*), 0x[0-9a-f]+\):\n)"
            R"(\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\n)"
            R"(\s*\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\])");
        const auto rectangle = [](const QRegularExpressionMatch& match, int first) {
            const auto number = [&](int at) { return match.captured(first + at).toInt(); };
            return QRect(QPoint(number(0), number(1)), QPoint(number(2) - 1, number(3) - 1));
        };
        std::vector<Toplevel> toplevels;
        for (const QRegularExpressionMatch& match : view.globalMatch(sceneGraph())) {
            if (match.captured(1).toLongLong() != pid)
                continue;
            toplevels.push_back({.pid = pid,
                                 .surface = match.captured(2).toInt(),
                                 .title = match.captured(3),
                                 .appId = match.captured(4),
                                 .frame = rectangle(match, 5),
                                 .clientArea = rectangle(match, 9)});
        }
        return toplevels;
    }

    // Input to weston's X window, which weston passes on to the client under the pointer or in
    // focus; places are in the output's coordinates.
    void movePointer(QPoint to) const
    {
        outputOf("xdotool", {"mousemove", "--window", xWindow, QString::number(to.x()),
                             QString::number(to.y())});
    }
    // Moves the pointer there and waits until the program has taken it, which it shows by
    // setting its cursor: weston may give a window that has just appeared the pointer only at its
    // next repaint, and sends a click that comes before to nobody.
    void pointAt(qint64 pid, QPoint at) const
    {
        movePointer(at);
        const QString programsCursor = QStringLiteral("role wl_pointer-cursor, PID %1,").arg(pid);
        if (!QTest::qWaitFor([&] { return sceneGraph().contains(programsCursor); }, 5000))
            qWarning("the program has not taken the pointer");
    }
    void click(int times = 1) const
    {
        outputOf("xdotool", {"click", "--repeat", QString::number(times), "--delay", "1", "1"});
    }
    void press() const { outputOf("xdotool", {"mousedown", "1"}); }
    void release() const { outputOf("xdotool", {"mouseup", "1"}); }
    // Weston draws the pointer into its screenshots: this puts it in the output's bottom right
    // corner, where it covers nothing.
    void parkPointer() const { movePointer({outputSize.width() - 1, outputSize.height() - 1}); }
    void type(const QString& text) const
    {
        outputOf("xdotool", {"type", "--delay", "1", "--", text});
    }
    void key(const QString& keys) const { outputOf("xdotool", {"key", keys}); }

    // Room for the window and a message beside it.
    static constexpr QSize outputSize{800, 600};

private:
    QString sceneGraph() const
    {
        QProcess debug;
        debug.setProcessEnvironment(environment);
        debug.start("weston-debug", {"scene-graph"});
        if (!debug.waitForFinished(10000))
            debug.kill();
        return QString::fromUtf8(debug.readAllStandardOutput());
    }

    const QString socketName = "wayland-test";
    QTemporaryDir runtimeDirectory;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess weston;
    QString xWindow;
    QString whyNotRunning;
};

// A program running as a Wayland client of the test's weston, driven with real input through it.
class WaylandProgram : public ProgramProcess
{
public:
    // With its requests traced, libwayland writes each one the program sends to the compositor.
    enum class Requests { Untraced, Traced };
    // Whether the program finds the compositor by its socket's name, or is handed a connection
    // to it (WAYLAND_SOCKET), as a compositor hands one to a program it starts itself.
    enum class Connection { byName, handedOver };

    WaylandProgram(const WestonSession& weston, const QString& program,
                   Requests requests = Requests::Untraced,
                   Connection connection = Connection::byName)
        : ProgramProcess(program, environmentFor(weston, requests, connection),
                         requests == Requests::Traced ? weston.traceFile() : QString(),
                         connection == Connection::handedOver ? handOver(weston.socketPath())
                                                              : std::function<void()>()),
          desktop(weston)
    {
        if (process.state() != QProcess::Running)
            return;
        // Weston maps a window once its first frame has arrived.
        const bool shownOrEnded = QTest::qWaitFor(
            [this] {
                const std::vector<WestonSession::Toplevel> shown =
                    desktop.toplevelsOf(process.processId());
                if (!shown.empty())
                    form = shown.front();
                return form.has_value() || process.state() != QProcess::Running;
            },
            stateWaitMs);
        if (shownOrEnded && form)
            desktop.parkPointer();
    }

    bool hasWindow() const { return form.has_value(); }
    const WestonSession::Toplevel& window() const { return *form; }

    // Places are in the window's client area, as on X11.
    void pointAt(QPoint at) const
    {
        desktop.pointAt(process.processId(), form->clientArea.topLeft() + at);
    }
    void click(QPoint at, int times = 1) const
    {
        pointAt(at);
        desktop.click(times);
    }
    void type(const QString& text) const { desktop.type(text); }
    void key(const QString& keys) const { desktop.key(keys); }

    // Qt's own frame (its "bradient" decoration) has the close button at the right of its title
    // bar: 18 pixels square, 8 pixels in from the frame's edge, in the middle of the 30 pixels
    // above the client area.
    void pointAtCloseButton() const
    {
        desktop.pointAt(process.processId(),
                        {form->frame.right() - 8 - 18 / 2, form->frame.top() + 15});
    }

    // The client area as weston shows it.
    QImage screenshot() const { return desktop.screenshot().copy(form->clientArea); }

    // A window of the program's shown beside the form, such as a message; none if there is none.
    std::optional<WestonSession::Toplevel> otherWindow() const
    {
        for (const WestonSession::Toplevel& toplevel : desktop.toplevelsOf(process.processId()))
            if (toplevel.surface != form->surface)
                return toplevel;
        return std::nullopt;
    }

    // The requests traced so far, such as "wl_surface@15.commit()", from the given one on.
    QStringList requestsSent(qsizetype from = 0) const
    {
        QFile trace(desktop.traceFile());
        if (!trace.open(QIODevice::ReadOnly))
            return {};
        QStringList requests;
        // "[1234567.890]  -> wl_surface@15.commit()"; events come in with "wl_...", unmarked.
        // libwayland 1.23 (Debian 13) writes the object as "wl_surface#15", 1.21 (Debian 12) as
        // "wl_surface@15": given here in the latter form.
        static const QRegularExpression newerObject(R"(^(\w+)#(\d+)\.)");
        for (const QByteArray& line : trace.readAll().split('\n'))
            if (const qsizetype arrow = line.indexOf(" -> "); arrow >= 0)
                requests << QString::fromUtf8(line.mid(arrow + 4))
                                .trimmed()
                                .replace(newerObject, R"(\1@\2.)");
        return requests.mid(from);
    }

private:
    // Where the handed-over connection lies in the program: clear of the descriptors QProcess
    // uses in the new process.
    static constexpr int handedOverDescriptor = 100;

    static QProcessEnvironment environmentFor(const WestonSession& weston, Requests requests,
                                              Connection connection)
    {
        QProcessEnvironment environment = weston.clientEnvironment();
        if (requests == Requests::Traced)
            environment.insert("WAYLAND_DEBUG", "client");
        if (connection == Connection::handedOver) {
            environment.remove("WAYLAND_DISPLAY");
            environment.insert("WAYLAND_SOCKET", QString::number(handedOverDescriptor));
        }
        return environment;
    }

    // Connects to the compositor from the new process, so that the compositor knows the
    // connection as the program's (by its process id), and leaves it open for the program. Only
    // calls that are safe between fork and exec.
    static std::function<void()> handOver(const QString& socketPath)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath);
        std::copy_n(path.constData(),
                    std::min<std::size_t>(size_t(path.size()), sizeof address.sun_path - 1),
                    address.sun_path);
        return [address] {
            const int connection = socket(AF_UNIX, SOCK_STREAM, 0);
            if (connection < 0 ||
                connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) <
                    0 ||
                dup2(connection, handedOverDescriptor) < 0)
                _exit(127);
            close(connection);
        };
    }

    const WestonSession& desktop;
    std::optional<WestonSession::Toplevel> form;
};
