// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

// How the program connects to its display: at once to one that answers, patiently to one far
// away, with one line and status 1 to one that is not there or falls silent before the window is
// shown, in the person's language, and with one line and status 1 when the display goes away
// under the window. The programs here mostly wait, several at a time, so that the waiting is done
// once.

#include "state_wait.h"
#include "wayland_session.h"
#include "x_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <list>

using namespace std::chrono_literals;

namespace {

const QString cannot = "rocket-launcher: cannot open a window: ";

QString stillWaitingFor(const QString& display)
{
    return "rocket-launcher: " + display +
           " has not answered yet; still waiting for it, for up to 30 seconds in all.";
}

QString xDisplay(const QString& name)
{
    return "the X display \u201C" + name + "\u201D";
}

QString waylandDisplay(const QString& name)
{
    return "the Wayland display \u201C" + name + "\u201D";
}

// A display server that takes connections and never answers them: the kernel completes each
// connection into the listening socket's backlog, and nothing ever reads it.
class MuteDisplay
{
public:
    // A Wayland socket at the path.
    explicit MuteDisplay(const QString& path) : listening(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = path.toLocal8Bit();
        std::strncpy(address.sun_path, encoded.constData(), sizeof address.sun_path - 1);
        listensAt(reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }

    // An X display on this machine's loopback, at the first free display number from `first`.
    explicit MuteDisplay(int first) : listening(::socket(AF_INET, SOCK_STREAM, 0))
    {
        for (int number = first; number < first + 100 && !listens; ++number) {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<std::uint16_t>(6000 + number)); // X's ports
            listensAt(reinterpret_cast<const sockaddr*>(&address), sizeof address);
            if (listens)
                display = QStringLiteral("127.0.0.1:%1").arg(number);
        }
    }

    ~MuteDisplay() { ::close(listening); }
    MuteDisplay(const MuteDisplay&) = delete;
    MuteDisplay& operator=(const MuteDisplay&) = delete;

    bool listens = false;
    QString display;

private:
    void listensAt(const sockaddr* address, socklen_t size)
    {
        listens = ::bind(listening, address, size) == 0 && ::listen(listening, 16) == 0;
    }

    int listening;
};

// A display far away, in front of a real one's socket (slow_display_proxy.py): each answer late
// by `delay`, none in the first `hold` seconds, and none after `stallAfter` seconds.
class SlowDisplay
{
public:
    // An X display, whose number this gives.
    SlowDisplay(const QString& serverSocket, double delay, double hold, double stallAfter = 0)
    {
        start({"--x-display", "450", serverSocket}, delay, hold, stallAfter);
        if (!said.isEmpty())
            display = ":" + said;
    }
    // A Wayland display at the path.
    SlowDisplay(const QString& path, const QString& serverSocket, double delay, double hold,
                double stallAfter = 0)
    {
        start({"--wayland", path, serverSocket}, delay, hold, stallAfter);
        if (said == "ready")
            display = QFileInfo(path).fileName();
    }

    ~SlowDisplay() { endServer(proxy); }
    SlowDisplay(const SlowDisplay&) = delete;
    SlowDisplay& operator=(const SlowDisplay&) = delete;

    // Weston knows a client by the process at the other end of its socket: this one.
    qint64 processId() const { return proxy.processId(); }

    QString display; // empty if it did not start

private:
    void start(QStringList arguments, double delay, double hold, double stallAfter)
    {
        arguments << "--delay" << QString::number(delay) << "--hold" << QString::number(hold);
        if (stallAfter > 0)
            arguments << "--stall-after" << QString::number(stallAfter);
        proxy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proxy.start(DEBIAN_PYTHON, QStringList{SLOW_DISPLAY_PROXY} + arguments);
        if (proxy.waitForStarted() &&
            QTest::qWaitFor(
                [&] { return proxy.canReadLine() || proxy.state() != QProcess::Running; }, 10000))
            said = QString::fromUtf8(proxy.readLine()).trimmed();
    }

    QProcess proxy;
    QString said;
};

// An X server of the test's own, with no access control, so that a client that comes through a
// proxy, with no cookie for the proxy's display, is let in; it never starts over.
class OwnXServer
{
public:
    OwnXServer()
    {
        server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp",
                              "-noreset"});
        if (server.waitForStarted() && QTest::qWaitFor([&] { return server.canReadLine(); }, 10000))
            number = QString::fromLatin1(server.readLine()).trimmed();
    }
    ~OwnXServer() { endServer(server); }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    QString socket() const { return "/tmp/.X11-unix/X" + number; }
    QString display() const { return ":" + number; }
    QProcessEnvironment clientEnvironment() const
    {
        return withSettings(QProcessEnvironment::systemEnvironment(), {"DISPLAY=" + display()});
    }
    bool isRunning() const { return !number.isEmpty(); }

private:
    QProcess server;
    QString number;
};

// The program, started with the environment given and its standard error read as it comes.
class WatchedProgram
{
public:
    explicit WatchedProgram(const QProcessEnvironment& environment)
    {
        process.setProcessEnvironment(environment);
        process.setReadChannel(QProcess::StandardError);
        QObject::connect(&process, &QProcess::readyReadStandardError, [this] { readLines(); });
        QObject::connect(&process, &QProcess::finished, [this] {
            endedAt = sinceStart.elapsed();
            readLines();
        });
        sinceStart.start();
        process.start(ROCKET_LAUNCHER, {});
        process.waitForStarted();
    }

    ~WatchedProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;

    bool hasEnded() const { return endedAt >= 0; }

    QProcess process;
    QElapsedTimer sinceStart;
    QStringList lines;       // what it said, line by line
    qint64 firstLineAt = -1; // ms after the start
    qint64 endedAt = -1;

private:
    void readLines()
    {
        while (process.canReadLine()) {
            if (lines.isEmpty())
                firstLineAt = sinceStart.elapsed();
            lines << QString::fromUtf8(process.readLine()).chopped(1);
        }
    }
};

QString elapsed(qint64 ms)
{
    return QString::number(ms) + " ms";
}

} // namespace

class DisplayConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutADisplayItSaysSoAndEnds_data();
    void withoutADisplayItSaysSoAndEnds();
    void displayThatAnswersIsNotWaitedFor_data();
    void displayThatAnswersIsNotWaitedFor();
    void slowDisplayGetsTheWindow();
    void displayThatNeverAnswersIsToldOfThenLeft();
    void displayLostUnderTheWindowIsToldInTheProgramsWords();
};

void DisplayConnectionTest::withoutADisplayItSaysSoAndEnds_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value, or NAME alone to remove it
    QTest::addColumn<QString>("said");
    QTest::newRow("no DISPLAY") << QStringList{"DISPLAY", "WAYLAND_DISPLAY"}
                                << cannot + "no X display is set (DISPLAY is empty).";
    QTest::newRow("bogus DISPLAY")
        << QStringList{"DISPLAY=bogus"} << cannot + xDisplay("bogus") + " cannot be opened.";
    QTest::newRow("no server at that DISPLAY")
        << QStringList{"DISPLAY=:4711"} << cannot + xDisplay(":4711") + " cannot be opened.";
    // A closed port on this machine: refused at once.
    QTest::newRow("unreachable DISPLAY")
        << QStringList{"DISPLAY=127.0.0.1:57"}
        << cannot + xDisplay("127.0.0.1:57") + " cannot be opened.";
    QTest::newRow("Wayland, no compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-nobody"}
        << cannot + waylandDisplay("wayland-nobody") + " cannot be opened.";
    QTest::newRow("Wayland first, then X, neither there")
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "WAYLAND_DISPLAY", "DISPLAY=:4711"}
        << cannot + waylandDisplay("wayland-0") + " cannot be opened; " + xDisplay(":4711") +
               " cannot be opened.";
    // In the person's language, whatever the environment held before.
    const QStringList inGerman{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG=de_DE.UTF-8"};
    const QStringList inFrench{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG=fr_FR.UTF-8"};
    QTest::newRow("no DISPLAY, in German")
        << QStringList{"DISPLAY", "WAYLAND_DISPLAY"} + inGerman
        << "rocket-launcher: Es kann kein Fenster geöffnet werden: es ist kein X-Display gesetzt "
           "(DISPLAY ist leer).";
    QTest::newRow("Wayland first, then X, neither there, in German")
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "WAYLAND_DISPLAY", "DISPLAY=:4711"} + inGerman
        << "rocket-launcher: Es kann kein Fenster geöffnet werden: das Wayland-Display "
           "„wayland-0“ lässt sich nicht öffnen; das X-Display „:4711“ lässt "
           "sich nicht öffnen.";
    QTest::newRow("no server at that DISPLAY, in French")
        << QStringList{"DISPLAY=:4711"} + inFrench
        << "rocket-launcher : impossible d’ouvrir une fenêtre : l’écran X « "
           ":4711 » ne peut pas être ouvert.";
    QTest::newRow("Wayland, no compositor, in French")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-nobody"} + inFrench
        << "rocket-launcher : impossible d’ouvrir une fenêtre : l’écran Wayland "
           "« wayland-nobody » ne peut pas être ouvert.";
    // Two of Qt's platforms that open the same display: the reason once.
    QTest::newRow("both of Qt's Wayland platforms, then X, none there")
        << QStringList{"QT_QPA_PLATFORM=wayland-egl;wayland;xcb", "WAYLAND_DISPLAY",
                       "DISPLAY=:4711"}
        << cannot + waylandDisplay("wayland-0") + " cannot be opened; " + xDisplay(":4711") +
               " cannot be opened.";
}

void DisplayConnectionTest::withoutADisplayItSaysSoAndEnds()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, said);
    const QTemporaryDir runtimeDirectory; // where a Wayland client looks for its compositor
    const QTemporaryDir workingDirectory; // where a core would fall
    QVERIFY(runtimeDirectory.isValid() && workingDirectory.isValid());

    QProcess program;
    program.setProcessEnvironment(
        withSettings(QProcessEnvironment::systemEnvironment(),
                     QStringList{"QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                                 "XDG_RUNTIME_DIR=" + runtimeDirectory.path()} +
                         environment));
    program.setWorkingDirectory(workingDirectory.path());
    QElapsedTimer running;
    running.start();
    program.start(ROCKET_LAUNCHER, {});
    QVERIFY(program.waitForFinished(10000));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), said + "\n");
    QVERIFY(program.readAllStandardOutput().isEmpty());
    QVERIFY(QDir(workingDirectory.path()).isEmpty());
    QVERIFY2(running.elapsed() < atOnceMs, qPrintable(elapsed(running.elapsed())));
}

void DisplayConnectionTest::displayThatAnswersIsNotWaitedFor_data()
{
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<QString>("qtSays"); // what Qt says as it starts, passed on
    QTest::newRow("X") << "xcb" << QString();
    QTest::newRow("no Wayland, then X") << "wayland;xcb"
                                        << "Could not load the Qt platform plugin \"wayland\"";
}

// On the test's own display, which answers at once: the window with no wait, and nothing said
// but what Qt says.
void DisplayConnectionTest::displayThatAnswersIsNotWaitedFor()
{
    QFETCH(QString, platforms);
    QFETCH(QString, qtSays);
    const QTemporaryDir runtimeDirectory;
    QVERIFY(runtimeDirectory.isValid());
    WatchedProgram program(
        withSettings(QProcessEnvironment::systemEnvironment(),
                     {"QT_QPA_PLATFORM=" + platforms, "XDG_RUNTIME_DIR=" + runtimeDirectory.path(),
                      "WAYLAND_DISPLAY=wayland-nobody"}));
    const QString pid = QString::number(program.process.processId());
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !outputOf("xdotool", {"search", "--onlyvisible", "--pid", pid}).isEmpty() ||
                   program.hasEnded();
        },
        20000));
    const qint64 windowAfter = program.sinceStart.elapsed();
    QVERIFY(!program.hasEnded());
    // A start measured in tens of milliseconds; three seconds would be a wait for nothing.
    QVERIFY2(windowAfter < 2500, qPrintable(elapsed(windowAfter)));
    QTest::qWait(100); // for what the program writes once the window is up
    QCOMPARE(program.lines.filter("rocket-launcher:"), QStringList());
    if (!qtSays.isEmpty())
        QVERIFY2(!program.lines.filter(qtSays).isEmpty(), qPrintable(program.lines.join('\n')));
}

// Displays far away: every answer late, or none in the first ten seconds. Each gets the window,
// however long Qt's own start-up takes there; a person who waits is told why. About 12 s.
void DisplayConnectionTest::slowDisplayGetsTheWindow()
{
    const OwnXServer xServer;
    QVERIFY(xServer.isRunning());
    const WestonSession weston;
    QVERIFY2(weston.isRunning(), qPrintable(weston.failure()));
    const QProcessEnvironment westonClient = weston.clientEnvironment();
    const QString runtimeDirectory = westonClient.value("XDG_RUNTIME_DIR");
    const QString westonSocket = runtimeDirectory + "/" + westonClient.value("WAYLAND_DISPLAY");

    struct Case
    {
        QString name;
        bool wayland;
        bool silentAtFirst; // long enough to be told of the wait
        std::unique_ptr<SlowDisplay> display;
        std::unique_ptr<WatchedProgram> program;
        qint64 windowAfter = -1;
    };
    std::list<Case> cases;
    const auto slowX = [&](double delay, double hold) {
        return std::make_unique<SlowDisplay>(xServer.socket(), delay, hold);
    };
    const auto slowWayland = [&](const QString& name, double delay, double hold) {
        return std::make_unique<SlowDisplay>(runtimeDirectory + "/" + name, westonSocket, delay,
                                             hold);
    };
    cases.push_back({"X, each answer 0.1 s late", false, false, slowX(0.1, 0), {}});
    cases.push_back({"X, no answer for 10 s", false, true, slowX(0, 10), {}});
    cases.push_back(
        {"Wayland, each answer 0.1 s late", true, false, slowWayland("late", 0.1, 0), {}});
    cases.push_back({"Wayland, no answer for 10 s", true, true, slowWayland("held", 0, 10), {}});
    for (Case& slow : cases) {
        QVERIFY2(!slow.display->display.isEmpty(), qPrintable(slow.name));
        slow.program = std::make_unique<WatchedProgram>(
            slow.wayland ? withSettings(westonClient, {"WAYLAND_DISPLAY=" + slow.display->display})
                         : withSettings(QProcessEnvironment::systemEnvironment(),
                                        {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + slow.display->display,
                                         "XDG_RUNTIME_DIR=" + runtimeDirectory}));
    }

    const auto hasWindow = [&](const Case& slow) {
        if (slow.wayland)
            return !weston.toplevelsOf(slow.display->processId()).empty();
        const qint64 pid = slow.program->process.processId();
        QProcess search;
        search.setProcessEnvironment(withSettings(QProcessEnvironment::systemEnvironment(),
                                                  {"DISPLAY=" + xServer.display()}));
        // Both conditions: xdotool takes either by default, and the other program's window too.
        search.start("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(pid),
                                 "--name", "^Form1$"});
        search.waitForFinished(5000);
        return !search.readAllStandardOutput().trimmed().isEmpty();
    };
    // Each case is judged below, whether or not all ended in time.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            bool allShown = true;
            for (Case& slow : cases) {
                if (slow.windowAfter < 0 && !slow.program->hasEnded() && hasWindow(slow))
                    slow.windowAfter = slow.program->sinceStart.elapsed();
                allShown = allShown && (slow.windowAfter >= 0 || slow.program->hasEnded());
            }
            return allShown;
        },
        40000));

    for (const Case& slow : cases) {
        const QString said = slow.program->lines.join('\n');
        QVERIFY2(slow.windowAfter >= 0, qPrintable(slow.name + ": no window; " + said));
        qInfo("%s: the window after %s", qPrintable(slow.name),
              qPrintable(elapsed(slow.windowAfter)));
        const QString display =
            slow.wayland ? waylandDisplay(slow.display->display) : xDisplay(slow.display->display);
        const QStringList told =
            slow.silentAtFirst ? QStringList{stillWaitingFor(display)} : QStringList{};
        QCOMPARE(slow.program->lines.filter("rocket-launcher:"), told);
    }
}

// Displays that take the connection and never answer, or answer a while and then fall silent
// before the window is shown, as Qt would wait for for ever: told of after 3 s of silence, left
// after 30 s with one line and status 1. About 33 s.
void DisplayConnectionTest::displayThatNeverAnswersIsToldOfThenLeft()
{
    const QTemporaryDir runtimeDirectory;
    QVERIFY(runtimeDirectory.isValid());
    const MuteDisplay muteX(100);
    const MuteDisplay muteWayland(runtimeDirectory.filePath("wayland-mute"));
    QVERIFY(muteX.listens && muteWayland.listens);
    const OwnXServer xServer;
    QVERIFY(xServer.isRunning());
    const WestonSession weston;
    QVERIFY2(weston.isRunning(), qPrintable(weston.failure()));
    const QProcessEnvironment westonClient = weston.clientEnvironment();
    const QString westonDirectory = westonClient.value("XDG_RUNTIME_DIR");
    const QString westonSocket = westonDirectory + "/" + westonClient.value("WAYLAND_DISPLAY");
    // Answering at first, the X display through all of Qt's start-up but a third, the Wayland
    // display through its first answer, then silent from the time given on.
    const double xSilentFrom = 2;
    const SlowDisplay stallingX(xServer.socket(), 0.1, 0, xSilentFrom);
    const double waylandSilentFrom = 1.2;
    const SlowDisplay stallingWayland(westonDirectory + "/wayland-stalls", westonSocket, 0.5, 0,
                                      waylandSilentFrom);
    QVERIFY(!stallingX.display.isEmpty() && !stallingWayland.display.isEmpty());

    const QString x = xDisplay(muteX.display);
    const QString wayland = waylandDisplay("wayland-mute");
    const QString noWayland = waylandDisplay("wayland-nobody") + " cannot be opened; ";
    const auto toldThenLeft = [](const QString& waitedFor, const QString& lastWords) {
        return QStringList{stillWaitingFor(waitedFor), cannot + lastWords + "."};
    };

    struct Case
    {
        QString name;
        QStringList said;
        std::chrono::milliseconds silentFrom; // after the start, at the latest
        std::unique_ptr<WatchedProgram> program;
    };
    std::list<Case> cases;
    // Each with its settings (NAME=value, or NAME alone to remove it), started at once.
    const auto start = [&](const QString& name, const QStringList& settings,
                           const QStringList& said, std::chrono::milliseconds silentFrom = 0ms) {
        cases.push_back(
            {name, said, silentFrom,
             std::make_unique<WatchedProgram>(withSettings(
                 QProcessEnvironment::systemEnvironment(),
                 QStringList{"XDG_SESSION_TYPE", "XDG_RUNTIME_DIR=" + runtimeDirectory.path(),
                             "WAYLAND_DISPLAY=wayland-nobody", "DISPLAY=" + muteX.display} +
                     settings))});
    };
    start("X", {"QT_QPA_PLATFORM=xcb"}, toldThenLeft(x, x + " does not answer"));
    start("Wayland", {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-mute"},
          toldThenLeft(wayland, wayland + " does not answer"));
    start("told nothing", {"QT_QPA_PLATFORM"}, toldThenLeft(x, x + " does not answer"));
    start("told nothing, in a Wayland session", {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE=wayland"},
          toldThenLeft(x, noWayland + x + " does not answer"));
    start("no Wayland, then X", {"QT_QPA_PLATFORM=wayland;xcb"},
          toldThenLeft(x, noWayland + x + " does not answer"));
    start("both of Qt's Wayland platforms, then X", {"QT_QPA_PLATFORM=wayland-egl;wayland;xcb"},
          toldThenLeft(x, noWayland + x + " does not answer"));
    const QString frenchX = "l’écran X \u00AB\u00A0" + muteX.display + "\u00A0\u00BB";
    start("X, in French",
          {"QT_QPA_PLATFORM=xcb", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG=fr_FR.UTF-8"},
          {"rocket-launcher\u00A0: " + frenchX +
               " n’a pas encore répondu\u00A0; le programme l’attend encore, jusqu’à "
               "30\u00A0secondes en tout.",
           "rocket-launcher\u00A0: impossible d’ouvrir une fenêtre\u00A0: " + frenchX +
               " ne répond pas."});
    const QString stalledX = xDisplay(stallingX.display);
    start("X, silent halfway through Qt's start-up",
          {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + stallingX.display},
          toldThenLeft(stalledX, stalledX + " does not answer"),
          std::chrono::milliseconds(qRound(xSilentFrom * 1000)));
    const QString stalledWayland = waylandDisplay(stallingWayland.display);
    start("Wayland, silent after its first answer",
          {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + stallingWayland.display,
           "XDG_RUNTIME_DIR=" + westonDirectory},
          toldThenLeft(stalledWayland, stalledWayland + " does not answer"),
          std::chrono::milliseconds(qRound(waylandSilentFrom * 1000)));

    // Each case is judged below, whether or not all ended in time.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            return std::all_of(cases.begin(), cases.end(),
                               [](const Case& mute) { return mute.program->hasEnded(); });
        },
        45000));

    for (const Case& mute : cases) {
        const WatchedProgram& program = *mute.program;
        QVERIFY2(program.hasEnded(), qPrintable(mute.name + ": still running after 45 s"));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 1);
        QVERIFY2(program.lines == mute.said,
                 qPrintable(mute.name + ": said " + program.lines.join(u'\n')));
        // Told within the 3 s promised, not before; left after 30 s in which nothing came. The
        // last answer before a display falls silent may come up to half a second early.
        const qint64 silentFrom = mute.silentFrom.count();
        const qint64 early = silentFrom > 0 ? 500 : 0;
        const qint64 toldAfter = program.firstLineAt - silentFrom;
        QVERIFY2(toldAfter >= 3000 - early && toldAfter < 3800,
                 qPrintable(mute.name + ": told after " + elapsed(toldAfter) + " of silence"));
        const qint64 endedAfter = program.endedAt - silentFrom;
        QVERIFY2(endedAfter >= 30000 - early && endedAfter < 32000,
                 qPrintable(mute.name + ": ended after " + elapsed(endedAfter) + " of silence"));
    }
}

// A display that goes away while the window is shown, whether the window's connection is cut
// (xdotool windowkill cuts the client's whole connection) or the server itself ends: status 1 and
// one line of the program's, not Qt's question nor Xlib's fatal error. About 3 s.
void DisplayConnectionTest::displayLostUnderTheWindowIsToldInTheProgramsWords()
{
    const QTemporaryDir runtimeDirectory;
    QVERIFY(runtimeDirectory.isValid());
    const OwnXServer windowKilled;
    auto serverKilled = std::make_unique<OwnXServer>();
    QVERIFY(windowKilled.isRunning() && serverKilled->isRunning());
    auto weston = std::make_unique<WestonSession>();
    QVERIFY2(weston->isRunning(), qPrintable(weston->failure()));
    const auto onX = [&](const OwnXServer& server) {
        return withSettings(server.clientEnvironment(),
                            {"QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + runtimeDirectory.path()});
    };
    const auto xWindowOf = [](const OwnXServer& server, const WatchedProgram& program) {
        QProcess search;
        search.setProcessEnvironment(server.clientEnvironment());
        search.start("xdotool",
                     {"search", "--all", "--onlyvisible", "--pid",
                      QString::number(program.process.processId()), "--name", "^Form1$"});
        search.waitForFinished(5000);
        return QString::fromLatin1(search.readAllStandardOutput()).section('\n', 0, 0);
    };
    WatchedProgram onWindowKilled(onX(windowKilled));
    WatchedProgram onServerKilled(onX(*serverKilled));
    WatchedProgram onWeston(weston->clientEnvironment());
    const qint64 westonClient = onWeston.process.processId();
    QString window;
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (window.isEmpty())
                window = xWindowOf(windowKilled, onWindowKilled);
            return !window.isEmpty() && !xWindowOf(*serverKilled, onServerKilled).isEmpty() &&
                   !weston->toplevelsOf(westonClient).empty();
        },
        20000));
    const QString killedDisplay = windowKilled.display();
    const QString serverDisplay = serverKilled->display();
    const QString westonDisplay = weston->clientEnvironment().value("WAYLAND_DISPLAY");

    QProcess kill;
    kill.setProcessEnvironment(windowKilled.clientEnvironment());
    kill.start("xdotool", {"windowkill", window});
    QVERIFY(kill.waitForFinished(5000));
    serverKilled.reset();
    weston.reset();
    const auto hasEnded = [](const WatchedProgram& program) { return program.hasEnded(); };
    QVERIFY(QTest::qWaitFor(
        [&] { return hasEnded(onWindowKilled) && hasEnded(onServerKilled) && hasEnded(onWeston); },
        10000));

    const struct
    {
        const WatchedProgram& program;
        QString display;
    } cases[] = {
        {onWindowKilled, xDisplay(killedDisplay)},
        {onServerKilled, xDisplay(serverDisplay)},
        {onWeston, waylandDisplay(westonDisplay)},
    };
    for (const auto& lost : cases) {
        QCOMPARE(lost.program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lost.program.process.exitCode(), 1);
        QVERIFY2(lost.program.lines == QStringList{"rocket-launcher: the connection to " +
                                                   lost.display + " was lost."},
                 qPrintable(lost.display + " lost: " + lost.program.lines.join(" | ")));
    }
}

QTEST_MAIN(DisplayConnectionTest)
#include "test_display_connection.moc"
