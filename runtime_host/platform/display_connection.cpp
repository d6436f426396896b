// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "platform/display_connection.h"

#include "platform/display_probe.h"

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

// The platforms Qt tries in turn, as it names them, until one opens its display.
QStringList platformsQtTries()
{
    QStringList platforms;
    for (const QString& platform : environment("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts))
        platforms << platform.section(u':', 0, 0); // "vnc:size=800x600" takes arguments
    if (platforms.isEmpty()) {
        // Qt 6's choice when told nothing: X11, after Wayland in a Wayland session.
        if (environment("XDG_SESSION_TYPE") == u"wayland")
            platforms << QStringLiteral("wayland");
        platforms << QStringLiteral("xcb");
    }
    return platforms;
}

// The display a platform opens, as a person names it.
QString displayOf(const QString& platform)
{
    if (platform == u"xcb")
        return QStringLiteral("the X display \u201C%1\u201D").arg(environment("DISPLAY"));
    if (platform.startsWith(u"wayland")) {
        QString display = environment("WAYLAND_DISPLAY");
        if (display.isEmpty())
            display = QStringLiteral("wayland-0"); // where a Wayland client looks when told nothing
        return QStringLiteral("the Wayland display \u201C%1\u201D").arg(display);
    }
    return QStringLiteral("the window system \u201C%1\u201D").arg(platform);
}

// Why no window could open on the given platform, in the words of its display.
QString whyNotOn(const QString& platform)
{
    if (platform == u"xcb" && environment("DISPLAY").isEmpty())
        return QStringLiteral("no X display is set (DISPLAY is empty)");
    if (platform == u"xcb" || platform.startsWith(u"wayland"))
        return displayOf(platform) + QStringLiteral(" cannot be opened");
    return displayOf(platform) + QStringLiteral(" is not available");
}

// The one line that ends the program, each reason once: "wayland-egl" and "wayland" name the same
// display.
QString cannotOpenAWindow(const QString& program, const QStringList& reasons)
{
    QStringList distinct;
    for (const QString& reason : reasons)
        if (!distinct.contains(reason))
            distinct << reason;
    return QStringLiteral("%1: cannot open a window: %2.\n").arg(program, distinct.join(u"; "));
}

[[noreturn]] void endForWantOfADisplay(const QString& qtsWords)
{
    QStringList reasons;
    for (const QString& platform : connecting->platformsTried)
        reasons << whyNotOn(platform);
    const QString line = reasons.isEmpty()
                             ? QStringLiteral("%1: cannot open a window: %2\n")
                                   .arg(connecting->program, qtsWords.section(u'\n', 0, 0))
                             : cannotOpenAWindow(connecting->program, reasons);
    std::fputs(qPrintable(line), stderr);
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

// Waits beside the first answer of a display, which may be far away and slow, or may take the
// connection and never answer: says after a while that it is still waiting, so that the person
// does not wait in silence, and ends the program once the display has answered nothing for far
// longer than any display that answers takes.
class Patience
{
public:
    static constexpr std::chrono::seconds beforeSayingSo{3};
    static constexpr std::chrono::seconds beforeGivingUp{30};

    Patience(const QString& program, const QString& display, const QStringList& reasonsSoFar)
        : stillWaiting(QStringLiteral("%1: %2 has not answered yet; still waiting for it, for up "
                                      "to %3 seconds in all.\n")
                           .arg(program, display)
                           .arg(beforeGivingUp.count())),
          givingUp(cannotOpenAWindow(program, QStringList(reasonsSoFar)
                                                  << display + QStringLiteral(" does not answer"))),
          watch([this] { waitForTheAnswer(); })
    {
    }

    ~Patience()
    {
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        answered.notify_one();
        watch.join();
    }

    Patience(const Patience&) = delete;
    Patience& operator=(const Patience&) = delete;

private:
    void waitForTheAnswer()
    {
        std::unique_lock lock(mutex);
        if (answered.wait_for(lock, beforeSayingSo, [this] { return done; }))
            return;
        std::fputs(qPrintable(stillWaiting), stderr);
        if (answered.wait_for(lock, beforeGivingUp - beforeSayingSo, [this] { return done; }))
            return;
        std::fputs(qPrintable(givingUp), stderr);
        std::_Exit(1); // the main thread is held in the display's library, and may never return
    }

    const QString stillWaiting;
    const QString givingUp;
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::thread watch; // last: it starts once the rest is in place
};

// Finds, among the displays Qt would try in turn, the first that answers, waiting for it patiently,
// and gives the connection to it, to be held while Qt connects; none if none can be opened, which
// Qt then finds and says for itself.
std::unique_ptr<DisplayProbe> firstDisplayThatAnswers(const QString& program)
{
    QStringList reasons; // why the displays tried so far cannot be opened
    for (const QString& platform : platformsQtTries()) {
        std::unique_ptr<DisplayProbe> probe;
        {
            const Patience patience(program, displayOf(platform), reasons);
            probe = std::make_unique<DisplayProbe>(platform);
        }
        if (probe->outcome() == DisplayProbe::Outcome::answered)
            return probe;
        reasons << whyNotOn(platform);
    }
    return nullptr;
}

} // namespace

std::unique_ptr<QApplication> connectToTheDisplay(int& argc, char** argv)
{
    Connecting state{.program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(),
                     .platformsTried = {},
                     .held = {}};
    connecting = &state;
    const QtMessageHandler passOn = qInstallMessageHandler(holdWhileConnecting);
    // Once the display has answered, Qt takes as long as its start-up takes, with no deadline: a
    // display far away can take a minute (Qt's X11 start-up makes some sixty round trips).
    const std::unique_ptr<DisplayProbe> answered = firstDisplayThatAnswers(state.program);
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
