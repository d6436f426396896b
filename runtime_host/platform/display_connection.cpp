// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "platform/display_connection.h"

#include <QFileInfo>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

// The displays the program would open, as the platforms asked for name them: Qt waits for a
// display's answer with no time limit of its own.
QString displaysThatDoNotAnswer()
{
    QStringList platforms = environment("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts);
    if (platforms.isEmpty())
        platforms << QStringLiteral("xcb"); // Qt 6.4's choice when told nothing
    QStringList displays;
    for (const QString& platform : platforms) {
        if (platform.startsWith(u"wayland")) {
            QString display = environment("WAYLAND_DISPLAY");
            if (display.isEmpty())
                display = QStringLiteral("wayland-0");
            displays << QStringLiteral("the Wayland display \u201C%1\u201D").arg(display);
        } else if (platform == u"xcb") {
            displays << QStringLiteral("the X display \u201C%1\u201D").arg(environment("DISPLAY"));
        }
    }
    return displays.isEmpty() ? QStringLiteral("the window system") : displays.join(u" or ");
}

// Ends the program if connecting takes longer than any display that answers takes, even on a
// loaded machine: a display that accepts the connection and never answers would leave it waiting
// in silence for ever.
class ConnectionDeadline
{
public:
    static constexpr std::chrono::seconds longest{3};

    explicit ConnectionDeadline(QString program)
        : watch([this, program = std::move(program)] {
              std::unique_lock lock(mutex);
              if (connected.wait_for(lock, longest, [this] { return done; }))
                  return;
              const QString line = QStringLiteral("%1: cannot open a window: %2 does not answer.\n")
                                       .arg(program, displaysThatDoNotAnswer());
              std::fputs(qPrintable(line), stderr);
              std::_Exit(1);
          })
    {
    }

    ~ConnectionDeadline()
    {
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        connected.notify_one();
        watch.join();
    }

    ConnectionDeadline(const ConnectionDeadline&) = delete;
    ConnectionDeadline& operator=(const ConnectionDeadline&) = delete;

private:
    std::mutex mutex;
    std::condition_variable connected;
    bool done = false;
    std::thread watch; // last: it starts once the rest is in place
};

} // namespace

std::unique_ptr<QApplication> connectToTheDisplay(int& argc, char** argv)
{
    Connecting state{.program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(),
                     .platformsTried = {},
                     .held = {}};
    connecting = &state;
    const QtMessageHandler passOn = qInstallMessageHandler(holdWhileConnecting);
    std::unique_ptr<QApplication> application;
    {
        const ConnectionDeadline deadline(state.program);
        application = std::make_unique<QApplication>(argc, argv);
    }
    qInstallMessageHandler(passOn);
    connecting = nullptr;

    for (const HeldMessage& message : state.held) {
        const QMessageLogContext context(
            nullptr, 0, nullptr, message.category.empty() ? nullptr : message.category.c_str());
        passOn(message.type, context, message.text);
    }
    return application;
}
