// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "display_connection.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

struct HeldMessage
{
    QtMsgType type;
    std::string category;
    QString text;
};

// What the message handler knows while the application connects: a handler is a plain function,
// so this lives outside it, and only as long as the connection takes.
struct Connecting
{
    QString program;
    QStringList platformsTried; // as Qt names them: "xcb", "wayland"
    std::vector<HeldMessage> held;
};

Connecting* connecting = nullptr;

QString environment(const char* name)
{
    return qEnvironmentVariable(name);
}

// Why no window could open on the given platform, in the words of its display.
QString whyNotOn(const QString& platform)
{
    if (platform == u"xcb") {
        const QString display = environment("DISPLAY");
        if (display.isEmpty())
            return QStringLiteral("no X display is set (DISPLAY is empty)");
        return QStringLiteral("the X display \u201C%1\u201D cannot be opened").arg(display);
    }
    if (platform.startsWith(u"wayland")) {
        QString display = environment("WAYLAND_DISPLAY");
        if (display.isEmpty())
            display = QStringLiteral("wayland-0"); // where a Wayland client looks when told nothing
        return QStringLiteral("the Wayland display \u201C%1\u201D cannot be opened").arg(display);
    }
    return QStringLiteral("the window system \u201C%1\u201D is not available").arg(platform);
}

[[noreturn]] void endForWantOfADisplay(const QString& qtsWords)
{
    QStringList reasons;
    for (const QString& platform : connecting->platformsTried)
        if (const QString reason = whyNotOn(platform); !reasons.contains(reason))
            reasons << reason;
    const QString line = reasons.isEmpty()
                             ? QStringLiteral("%1: cannot open a window: %2")
                                   .arg(connecting->program, qtsWords.section(u'\n', 0, 0))
                             : QStringLiteral("%1: cannot open a window: %2.")
                                   .arg(connecting->program, reasons.join(u"; "));
    std::fputs(qPrintable(line + u'\n'), stderr);
    std::_Exit(1); // at once: Qt is half set up, and nothing of the program's is yet to be saved
}

void holdWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        endForWantOfADisplay(text);
    const std::string category = context.category ? context.category : "";
    // "Could not load the Qt platform plugin "xcb" in "" even though it was found."
    if (category == "qt.qpa.plugin" && text.count(u'"') >= 2)
        connecting->platformsTried << text.section(u'"', 1, 1);
    connecting->held.push_back({type, category, text});
}

} // namespace

std::unique_ptr<QApplication> connectToTheDisplay(int& argc, char** argv)
{
    Connecting state{.program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(),
                     .platformsTried = {},
                     .held = {}};
    connecting = &state;
    const QtMessageHandler passOn = qInstallMessageHandler(holdWhileConnecting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    connecting = nullptr;

    for (const HeldMessage& message : state.held) {
        const QMessageLogContext context(
            nullptr, 0, nullptr, message.category.empty() ? nullptr : message.category.c_str());
        passOn(message.type, context, message.text);
    }
    return application;
}

void endAtOnceOnWayland(int status)
{
    if (!QGuiApplication::platformName().startsWith(u"wayland"))
        return;
    // Two faults of Qt 6.4's Wayland client make ending the usual way unsafe:
    // - taking a window down frees its frame callback without the lock under which the thread
    //   that reads frame callbacks frees the same one: with a frame under way, as all through a
    //   flight, both may free it, and libwayland aborts;
    // - disconnecting can hang: the event thread can stop while holding a read that the main
    //   thread prepared for it an instant before (each pass of the event loop prepares one), so
    //   the thread that reads frame callbacks waits for that read forever, and the disconnection
    //   for that thread.
    // Nothing of the program's own is left to end, and the compositor clears away what a client
    // leaves as it goes.
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check(); // as at exit: the application and what it holds are still reachable
#endif
    std::fflush(nullptr);
    std::_Exit(status);
}
