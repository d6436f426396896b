// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "platform/display_connection.h"

#include "platform/display_probe.h"
#include "platform/lost_display.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTranslator>
#include <QWindow>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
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
    const QTranslator& language; // the program's own texts
    QStringList platformsTried;  // as Qt names them: "xcb", "wayland"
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

// The program's sentences here are needed before there is an application to translate them.
QString inTheLanguage(const char* sentence)
{
    const QString translated = connecting->language.translate("DisplayConnection", sentence);
    return translated.isEmpty() ? QString::fromUtf8(sentence) : translated;
}

// The display a platform opens, as a person names it.
struct NamedDisplay
{
    enum class Kind { x, wayland, otherWindowSystem };
    Kind kind;
    QString name; // $DISPLAY, $WAYLAND_DISPLAY or the platform's own name
};

NamedDisplay displayOf(const QString& platform)
{
    if (platform == u"xcb")
        return {NamedDisplay::Kind::x, environment("DISPLAY")};
    if (platform.startsWith(u"wayland")) {
        QString name = environment("WAYLAND_DISPLAY");
        if (name.isEmpty())
            name = QStringLiteral("wayland-0"); // where a Wayland client looks when told nothing
        return {NamedDisplay::Kind::wayland, name};
    }
    return {NamedDisplay::Kind::otherWindowSystem, platform};
}

// Why no window could open on the given platform, in the words of its display.
QString whyNotOn(const QString& platform)
{
    const NamedDisplay display = displayOf(platform);
    switch (display.kind) {
    case NamedDisplay::Kind::x:
        if (display.name.isEmpty())
            //: Why the program has no window: it was told of no X display.
            return inTheLanguage(
                QT_TRANSLATE_NOOP("DisplayConnection", "no X display is set (DISPLAY is empty)"));
        //: Why the program has no window. %1 is the X display's name, such as :0.
        return inTheLanguage(QT_TRANSLATE_NOOP("DisplayConnection",
                                               "the X display \u201C%1\u201D cannot be opened"))
            .arg(display.name);
    case NamedDisplay::Kind::wayland:
        //: Why the program has no window. %1 is the Wayland display's name, such as wayland-0.
        return inTheLanguage(
                   QT_TRANSLATE_NOOP("DisplayConnection",
                                     "the Wayland display \u201C%1\u201D cannot be opened"))
            .arg(display.name);
    case NamedDisplay::Kind::otherWindowSystem:
        break;
    }
    //: Why the program has no window. %1 is the name of a window system Qt was told to use.
    return inTheLanguage(QT_TRANSLATE_NOOP("DisplayConnection",
                                           "the window system \u201C%1\u201D is not available"))
        .arg(display.name);
}

QString doesNotAnswer(const NamedDisplay& display)
{
    if (display.kind == NamedDisplay::Kind::wayland)
        //: Why the program has no window: it waited for 30 seconds for an answer. %1 is the
        //: Wayland display's name, such as wayland-0.
        return inTheLanguage(
                   QT_TRANSLATE_NOOP("DisplayConnection",
                                     "the Wayland display \u201C%1\u201D does not answer"))
            .arg(display.name);
    //: Why the program has no window: it waited for 30 seconds for an answer. %1 is the X
    //: display's name, such as :0.
    return inTheLanguage(QT_TRANSLATE_NOOP("DisplayConnection",
                                           "the X display \u201C%1\u201D does not answer"))
        .arg(display.name);
}

QString stillWaitingFor(const QString& program, const NamedDisplay& display, qint64 seconds)
{
    if (display.kind == NamedDisplay::Kind::wayland)
        //: Written after 3 seconds without an answer. %1 is the program's name, %2 the Wayland
        //: display's, %3 the seconds it waits in all.
        return inTheLanguage(QT_TRANSLATE_NOOP("DisplayConnection",
                                               "%1: the Wayland display \u201C%2\u201D has not "
                                               "answered yet; still waiting for it, for up to %3 "
                                               "seconds in all."))
                   .arg(program, display.name)
                   .arg(seconds) +
               u'\n';
    //: Written after 3 seconds without an answer. %1 is the program's name, %2 the X display's,
    //: %3 the seconds it waits in all.
    return inTheLanguage(QT_TRANSLATE_NOOP("DisplayConnection",
                                           "%1: the X display \u201C%2\u201D has not answered "
                                           "yet; still waiting for it, for up to %3 seconds in "
                                           "all."))
               .arg(program, display.name)
               .arg(seconds) +
           u'\n';
}

// The one line that ends the program, each reason once: "wayland-egl" and "wayland" name the same
// display.
QString cannotOpenAWindow(const QString& program, const QStringList& reasons)
{
    QString why;
    for (const QString& reason : reasons) {
        if (why.isEmpty())
            why = reason;
        else if (!why.contains(reason))
            //: Joins two reasons, each why one display could not be used, in the last words below.
            why = inTheLanguage(QT_TRANSLATE_NOOP("DisplayConnection", "%1; %2")).arg(why, reason);
    }
    //: The program's last words when it finds no display. %1 is its name, %2 why, as above.
    return inTheLanguage(QT_TRANSLATE_NOOP("DisplayConnection", "%1: cannot open a window: %2."))
               .arg(program, why) +
           u'\n';
}

[[noreturn]] void endForWantOfADisplay(const QString& qtsWords)
{
    QStringList reasons;
    for (const QString& platform : connecting->platformsTried)
        reasons << whyNotOn(platform);
    // Qt's own words, in English, where none of its platforms could even load.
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

// The connection whose display, once lost, ends the program; one at a time.
const DisplayConnection* connected = nullptr;

QString connectionLostTo(const QString& program, const NamedDisplay& display)
{
    if (display.kind == NamedDisplay::Kind::wayland)
        //: The program's last words when its display has gone away while its window was shown.
        //: %1 is the program's name, %2 the Wayland display's.
        return inTheLanguage(
                   QT_TRANSLATE_NOOP(
                       "DisplayConnection",
                       "%1: the connection to the Wayland display \u201C%2\u201D was lost."))
                   .arg(program, display.name) +
               u'\n';
    //: The program's last words when its display has gone away while its window was shown. %1
    //: is the program's name, %2 the X display's.
    return inTheLanguage(
               QT_TRANSLATE_NOOP("DisplayConnection",
                                 "%1: the connection to the X display \u201C%2\u201D was lost."))
               .arg(program, display.name) +
           u'\n';
}

} // namespace

// Waits beside a display, which may be far away and slow, or may take the connection and then
// answer nothing: from the first wait for it until the window's first frame, says after a
// silence of 3 seconds that it is still waiting, so that the person does not wait in silence,
// and ends the program once the display has answered nothing for far longer than any display
// that answers takes. After its first answer the display is asked again and again on the
// connection of the program's own, as Qt's start-up waits in the display's library.
class DisplayConnection::Patience
{
public:
    static constexpr std::chrono::seconds beforeSayingSo{3};
    static constexpr std::chrono::seconds beforeGivingUp{30};
    static constexpr std::chrono::milliseconds betweenQuestions{250};

    Patience(const QString& program, const NamedDisplay& display, const QStringList& reasonsSoFar)
        : stillWaiting(stillWaitingFor(program, display, beforeGivingUp.count())),
          givingUp(cannotOpenAWindow(program, QStringList(reasonsSoFar) << doesNotAnswer(display))),
          watch([this] { waitForAnswers(); })
    {
    }

    ~Patience()
    {
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        heardOrDone.notify_all();
        if (asked) {
            asked->cutOff();
            asking.join();
        }
        watch.join();
    }

    Patience(const Patience&) = delete;
    Patience& operator=(const Patience&) = delete;

    // Asks the display, which has answered once, again and again until this ends. A connection
    // that is cut ends the patience: Qt finds it cut too, and says so.
    void keepAsking(DisplayProbe& display)
    {
        heard();
        asked = &display;
        asking = std::thread([this] {
            while (asked->answersAgain()) {
                heard();
                std::unique_lock lock(mutex);
                if (heardOrDone.wait_for(lock, betweenQuestions, [this] { return done; }))
                    return;
            }
            const std::lock_guard lock(mutex);
            done = true;
            heardOrDone.notify_all();
        });
    }

private:
    using Clock = std::chrono::steady_clock;

    void heard()
    {
        const std::lock_guard lock(mutex);
        lastHeard = Clock::now();
        heardOrDone.notify_all();
    }

    void waitForAnswers()
    {
        std::unique_lock lock(mutex);
        bool told = false;
        while (!done) {
            const Clock::duration silence = Clock::now() - lastHeard;
            if (silence >= beforeGivingUp) {
                std::fputs(qPrintable(givingUp), stderr);
                std::_Exit(1); // the main thread may be held in the display's library for ever
            }
            if (!told && silence >= beforeSayingSo) {
                std::fputs(qPrintable(stillWaiting), stderr);
                told = true;
            }
            heardOrDone.wait_until(lock, lastHeard + (told ? beforeGivingUp : beforeSayingSo));
        }
    }

    const QString stillWaiting;
    const QString givingUp;
    std::mutex mutex;
    std::condition_variable heardOrDone;
    Clock::time_point lastHeard = Clock::now();
    bool done = false;
    DisplayProbe* asked = nullptr;
    std::thread asking;
    std::thread watch; // last: it starts once the rest is in place
};

namespace {

// Ends the patience with the window's first frame, shown on the display.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(std::function<void()> shown) : shown(std::move(shown)) {}

    bool eventFilter(QObject* window, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(window)->isExposed()) {
            window->removeEventFilter(this);
            shown();
        }
        return false;
    }

private:
    std::function<void()> shown;
};

} // namespace

DisplayConnection::DisplayConnection(int& argc, char** argv, const QTranslator& language)
{
    Connecting state{.program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(),
                     .language = language,
                     .platformsTried = {},
                     .held = {}};
    connecting = &state;
    passOn = qInstallMessageHandler(holdWhileConnecting);
    // Finds, among the displays Qt would try in turn, the first that answers, waiting for it
    // patiently, and holds the connection to it while Qt connects; none if none can be opened,
    // which Qt then finds and says for itself. A display far away can take a minute to answer
    // all of Qt's start-up (it makes some sixty round trips on X11): no deadline for that, only
    // for silence.
    QStringList reasons; // why the displays tried so far cannot be opened
    for (const QString& platform : platformsQtTries()) {
        auto waiting = std::make_unique<Patience>(state.program, displayOf(platform), reasons);
        auto tried = std::make_unique<DisplayProbe>(platform);
        if (tried->outcome() == DisplayProbe::Outcome::answered) {
            probe = std::move(tried);
            patience = std::move(waiting);
            patience->keepAsking(*probe);
            break;
        }
        reasons << whyNotOn(platform);
    }
    application = std::make_unique<QApplication>(argc, argv);
    lostLine = connectionLostTo(state.program, displayOf(QGuiApplication::platformName()));
    connected = this;
    qInstallMessageHandler(endIfTheDisplayIsLost);
    connecting = nullptr;

    for (const HeldMessage& message : state.held) {
        const QMessageLogContext context(
            nullptr, 0, nullptr, message.category.empty() ? nullptr : message.category.c_str());
        passOn(message.type, context, message.text);
    }
}

DisplayConnection::~DisplayConnection()
{
    qInstallMessageHandler(passOn);
    connected = nullptr;
}

// Qt warns as it finds its connection gone, and ends the program just after: in its own words,
// and Xlib's after them. The program says it once, in its own.
void DisplayConnection::endIfTheDisplayIsLost(QtMsgType type, const QMessageLogContext& context,
                                              const QString& text)
{
    if (type == QtWarningMsg && saysTheDisplayIsLost(text)) {
        // Qt's event thread and the main thread may both find the connection gone: the first says
        // so and ends the program, and the other waits here for that end.
        static std::mutex ending;
        const std::lock_guard sayingItOnce(ending);
        std::fputs(qPrintable(connected->lostLine), stderr);
        std::_Exit(1); // the connection is gone, and the window with it: nothing is left to do
    }
    connected->passOn(type, context, text);
}

void DisplayConnection::waitForTheFirstFrameOf(QWindow& window)
{
    firstFrame = std::make_unique<FirstFrame>([this] {
        patience.reset();
        probe.reset();
    });
    window.installEventFilter(firstFrame.get());
}
