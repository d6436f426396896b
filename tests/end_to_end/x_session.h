// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "program_process.h"
#include "state_wait.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QTemporaryFile>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>
#include <optional>
#include <unistd.h>

// A program running on the test's own X server, driven with real X input events.
class RunningProgram : public ProgramProcess
{
public:
    explicit RunningProgram(const QString& program, const QStringList& environment = {})
        : ProgramProcess(program, environmentWith(environment))
    {
        if (process.state() != QProcess::Running)
            return;
        // Polled here: xdotool's own --sync looks only every half second.
        const bool shownOrEnded = QTest::qWaitFor(
            [this] {
                window = xdotool({"search", "--onlyvisible", "--pid",
                                  QString::number(process.processId()), "--name", "^Form1$"})
                             .section('\n', 0, 0);
                return !window.isEmpty() || process.state() != QProcess::Running;
            },
            stateWaitMs);
        if (shownOrEnded && !window.isEmpty())
            focus(window); // with no window manager, nobody else does
    }

    ~RunningProgram() { releaseClipboard(); }

    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool hasWindow() const { return !window.isEmpty(); }
    const QString& formWindow() const { return window; }

    void click(QPoint at) const
    {
        xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()),
                 "click", "1"});
    }
    void click(QPoint at, int times) const
    {
        xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()),
                 "click", "--repeat", QString::number(times), "--delay", "1", "1"});
    }
    void type(const QString& text) const { xdotool({"type", "--delay", "1", "--", text}); }
    void key(const QString& keys) const { xdotool({"key", keys}); }

    // The value of the window's property as xprop prints it ("16, 16, 0, ..." in the format
    // "32c"), or empty if the window has none.
    QString windowProperty(const QString& name, const QString& format = {}) const
    {
        QStringList arguments{"-notype", "-id", window};
        if (!format.isEmpty())
            arguments << format;
        const QString printed = outputOf("xprop", arguments << name);
        const QString prefix = name + " = ";
        return printed.startsWith(prefix) ? printed.mid(prefix.size()) : QString();
    }

    // Puts the text on the X clipboard, served by xclip as long as this program runs or until
    // the next paste, and pastes it over the whole of the focused box; whether xclip served it.
    [[nodiscard]] bool paste(const QString& text)
    {
        if (!serve(text, "clipboard"))
            return false;
        key("ctrl+a");
        key("ctrl+v");
        return true;
    }

    // Puts the text in the X selection, served the same way, and pastes it with the middle button
    // where it clicks; whether xclip served it.
    [[nodiscard]] bool pasteSelection(const QString& text, QPoint at)
    {
        if (!serve(text, "primary"))
            return false;
        xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()),
                 "click", "2"});
        return true;
    }

    // Whether the box in focus holds the text, read as a person would copy it: selected whole,
    // copied, and the clipboard read until the copy arrives.
    bool focusedBoxHolds(const QString& text) const
    {
        key("ctrl+a");
        key("ctrl+c");
        return QTest::qWaitFor([&] { return clipboardText() == text.toUtf8(); }, stateWaitMs);
    }

    void focus(const QString& windowId) const { xdotool({"windowfocus", "--sync", windowId}); }
    void move(const QString& windowId, QPoint to) const
    {
        xdotool(
            {"windowmove", "--sync", windowId, QString::number(to.x()), QString::number(to.y())});
    }

    QImage screenshot() const { return screenshotOf(window); }

    static QImage screenshotOf(const QString& windowId)
    {
        return QGuiApplication::primaryScreen()
            ->grabWindow(windowId.toULongLong())
            .toImage()
            .convertToFormat(QImage::Format_RGB888);
    }

    // A window of the program's shown beside the form, such as a message; none if there is none.
    std::optional<QString> otherWindow() const
    {
        const QString pid = QString::number(process.processId());
        const QStringList visible =
            xdotool({"search", "--onlyvisible", "--pid", pid}).split('\n', Qt::SkipEmptyParts);
        for (const QString& candidate : visible)
            if (candidate != window)
                return candidate;
        return std::nullopt;
    }

    // Closes a message with Return, as a person would, and gives the form the focus back, which
    // with no window manager nobody else does; whether the message went.
    bool dismiss(const QString& message) const
    {
        focus(message);
        key("Return");
        const bool gone = QTest::qWaitFor([&] { return !otherWindow(); }, stateWaitMs);
        focus(window);
        return gone;
    }

    // Destroys a window of the program from outside, as another client can.
    static void destroy(const QString& windowId) { xdotool({"windowclose", windowId}); }

    // Asks the form to close as a window manager would: a WM_DELETE_WINDOW client message.
    void closeWindow() const
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11->connection();
        const auto atom = [connection](const char* name) {
            const auto length = static_cast<uint16_t>(std::strlen(name));
            const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
                xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name),
                                      nullptr),
                &std::free);
            return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        };
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window.toUInt();
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
    }

private:
    // The test's own environment, with the settings given, and with no platform of Qt's chosen:
    // the program finds the X server as a user's program does.
    static QProcessEnvironment environmentWith(const QStringList& settings)
    {
        return withSettings(QProcessEnvironment::systemEnvironment(),
                            QStringList{"QT_QPA_PLATFORM"} + settings);
    }

    static QString xdotool(const QStringList& arguments) { return outputOf("xdotool", arguments); }

    // xclip reads the text from a file, at its own pace: through a pipe it would get only what
    // this process writes while its event loop runs, which the polls below mostly block.
    [[nodiscard]] bool serve(const QString& text, const QString& selection)
    {
        releaseClipboard();
        const QByteArray bytes = text.toUtf8();
        clipboardFile = std::make_unique<QTemporaryFile>();
        if (!clipboardFile->open() || clipboardFile->write(bytes) != bytes.size() ||
            !clipboardFile->flush()) {
            qWarning("the text to paste could not be written to a file for xclip");
            return false;
        }
        clipboardOwner = std::make_unique<QProcess>();
        clipboardOwner->start(
            "xclip", {"-quiet", "-selection", selection, "-in", clipboardFile->fileName()});
        // xclip owns the selection only once it has read the whole text: a second for tens of
        // megabytes, far longer on a loaded machine.
        if (!QTest::qWaitFor([&] { return clipboardText(selection) == bytes; }, 300000)) {
            qWarning("xclip did not serve the text within 5 minutes");
            return false;
        }
        return true;
    }

    static QByteArray clipboardText(const QString& selection = "clipboard")
    {
        QProcess reader;
        reader.start("xclip", {"-out", "-selection", selection});
        if (!reader.waitForFinished(30000))
            reader.kill();
        return reader.readAllStandardOutput();
    }

    void releaseClipboard()
    {
        if (clipboardOwner) {
            clipboardOwner->kill();
            clipboardOwner->waitForFinished(5000);
        }
        clipboardOwner.reset();
        clipboardFile.reset();
    }

    QString window;
    std::unique_ptr<QProcess> clipboardOwner;
    std::unique_ptr<QTemporaryFile> clipboardFile;
};
