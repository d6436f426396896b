// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "flight_script.h"
#include "launcher_screen.h"
#include "x_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using namespace std::chrono_literals;

namespace {

// Ends the program as the row says and checks that it went at once, and well.
void checkEndsAtOnce(RunningProgram& program, bool byClosing)
{
    QElapsedTimer sinceEnd;
    if (byClosing)
        program.closeWindow();
    else
        program.click(quitButton);
    sinceEnd.start();
    QCOMPARE(program.exitCode(5s), 0);
    QVERIFY2(sinceEnd.elapsed() < 1000, qPrintable(QString::number(sinceEnd.elapsed()) + " ms"));
}

// Start, an empty speed and Launch: the failure message, open beside the form.
std::optional<QString> openFailureMessage(const RunningProgram& program)
{
    program.click(startButton);
    program.key("ctrl+a");
    program.key("BackSpace");
    program.click(launchButton);
    std::optional<QString> message;
    return QTest::qWaitFor([&] { return (message = program.otherWindow()).has_value(); }, 20000)
               ? message
               : std::nullopt;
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
        listens = ::bind(listening, address, size) == 0 && ::listen(listening, 8) == 0;
    }

    int listening;
};

} // namespace

class HostileDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutADisplayItSaysSoAndEnds_data();
    void withoutADisplayItSaysSoAndEnds();
    void displayThatNeverAnswersEndsIt_data();
    void displayThatNeverAnswersEndsIt();
    void messageDestroyedFromOutsideLeavesTheFormWorking();
    void endingWhileTheMessageIsShownIsImmediate_data();
    void endingWhileTheMessageIsShownIsImmediate();
    void formDestroyedFromOutsideEndsIt_data();
    void formDestroyedFromOutsideEndsIt();
    void dyingXServerEndsIt();
};

void HostileDesktopTest::withoutADisplayItSaysSoAndEnds_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value, or NAME alone to remove it
    QTest::addColumn<QString>("said");
    const QString cannot = "rocket-launcher: cannot open a window: ";
    QTest::newRow("no DISPLAY") << QStringList{"DISPLAY", "WAYLAND_DISPLAY"}
                                << cannot + "no X display is set (DISPLAY is empty).";
    QTest::newRow("bogus DISPLAY") << QStringList{"DISPLAY=bogus"}
                                   << cannot + "the X display \u201Cbogus\u201D cannot be opened.";
    QTest::newRow("no server at that DISPLAY")
        << QStringList{"DISPLAY=:4711"}
        << cannot + "the X display \u201C:4711\u201D cannot be opened.";
    // A closed port on this machine: refused at once.
    QTest::newRow("unreachable DISPLAY")
        << QStringList{"DISPLAY=127.0.0.1:57"}
        << cannot + "the X display \u201C127.0.0.1:57\u201D cannot be opened.";
    QTest::newRow("Wayland, no compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-nobody"}
        << cannot + "the Wayland display \u201Cwayland-nobody\u201D cannot be opened.";
    QTest::newRow("Wayland first, then X, neither there")
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "WAYLAND_DISPLAY", "DISPLAY=:4711"}
        << cannot + "the Wayland display \u201Cwayland-0\u201D cannot be opened; the X display "
                    "\u201C:4711\u201D "
                    "cannot be opened.";
}

void HostileDesktopTest::withoutADisplayItSaysSoAndEnds()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, said);
    const QTemporaryDir runtimeDirectory; // where a Wayland client looks for its compositor
    const QTemporaryDir workingDirectory; // where a core would fall
    QVERIFY(runtimeDirectory.isValid() && workingDirectory.isValid());

    QProcess program;
    program.setProcessEnvironment(
        withSettings(QProcessEnvironment::systemEnvironment(),
                     QStringList{"QT_QPA_PLATFORM", "XDG_RUNTIME_DIR=" + runtimeDirectory.path()} +
                         environment));
    program.setWorkingDirectory(workingDirectory.path());
    QElapsedTimer running;
    running.start();
    program.start(ROCKET_LAUNCHER, {});
    QVERIFY(program.waitForFinished(10000));
    const qint64 elapsed = running.elapsed();

    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), said + "\n");
    QVERIFY(program.readAllStandardOutput().isEmpty());
    QVERIFY(QDir(workingDirectory.path()).isEmpty());
    QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed) + " ms"));
}

void HostileDesktopTest::displayThatNeverAnswersEndsIt_data()
{
    QTest::addColumn<bool>("wayland");
    QTest::newRow("Wayland") << true;
    QTest::newRow("X") << false;
}

// A display that takes the connection and then says nothing: Qt would wait for it for ever.
void HostileDesktopTest::displayThatNeverAnswersEndsIt()
{
    QFETCH(bool, wayland);
    const QTemporaryDir runtimeDirectory;
    QVERIFY(runtimeDirectory.isValid());
    const MuteDisplay mute =
        wayland ? MuteDisplay(runtimeDirectory.filePath("wayland-mute")) : MuteDisplay(100);
    QVERIFY(mute.listens);

    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    settings.insert("XDG_RUNTIME_DIR", runtimeDirectory.path());
    settings.insert("QT_QPA_PLATFORM", wayland ? "wayland" : "xcb");
    settings.insert("WAYLAND_DISPLAY", "wayland-mute");
    if (!wayland)
        settings.insert("DISPLAY", mute.display);
    QProcess program;
    program.setProcessEnvironment(settings);
    QElapsedTimer running;
    running.start();
    program.start(ROCKET_LAUNCHER, {});
    QVERIFY(program.waitForFinished(20000));
    const qint64 elapsed = running.elapsed();

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString display = wayland ? "the Wayland display \u201Cwayland-mute\u201D"
                                    : "the X display \u201C" + mute.display + "\u201D";
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             "rocket-launcher: cannot open a window: " + display + " does not answer.\n");
    QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed) + " ms"));
}

// Destroyed by another client, the message is gone; the form answers as before and ends as before.
void HostileDesktopTest::messageDestroyedFromOutsideLeavesTheFormWorking()
{
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    const std::optional<QString> message = openFailureMessage(program);
    QVERIFY(message);
    RunningProgram::destroy(*message);
    QTRY_VERIFY_WITH_TIMEOUT(!program.otherWindow(), 10000);

    program.focus(program.formWindow());
    program.click(speedBox.center());
    program.key("ctrl+a");
    program.type("8000");
    program.click(launchButton);
    QTRY_VERIFY(rocketColumnIsEmpty(program.screenshot()));
    program.key("Escape"); // Start
    QTRY_COMPARE(rocketTopIn(program.screenshot()), launchPositionRow);
    QVERIFY(!program.otherWindow());
    checkEndsAtOnce(program, true);
}

void HostileDesktopTest::endingWhileTheMessageIsShownIsImmediate_data()
{
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("Quit") << false;
    QTest::newRow("closing the window") << true;
}

void HostileDesktopTest::endingWhileTheMessageIsShownIsImmediate()
{
    QFETCH(bool, byClosing);
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    const std::optional<QString> message = openFailureMessage(program);
    QVERIFY(message);
    program.focus(*message); // as a person who has just read it
    checkEndsAtOnce(program, byClosing);
}

void HostileDesktopTest::formDestroyedFromOutsideEndsIt_data()
{
    QTest::addColumn<bool>("duringAFlight");
    QTest::newRow("idle") << false;
    QTest::newRow("during a flight") << true;
}

void HostileDesktopTest::formDestroyedFromOutsideEndsIt()
{
    QFETCH(bool, duringAFlight);
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    QVERIFY(startShowsTheSpeedEntry(program));
    if (duringAFlight) {
        program.click(launchButton); // speed 0: a flight that goes on until something ends it
        QTest::qWait(300);
    }
    QVERIFY(program.isRunning());

    QElapsedTimer sinceDestroyed;
    RunningProgram::destroy(program.formWindow());
    sinceDestroyed.start();
    QCOMPARE(program.exitCode(5s), 0);
    QVERIFY2(sinceDestroyed.elapsed() < 1000,
             qPrintable(QString::number(sinceDestroyed.elapsed()) + " ms"));
}

// An X server of the test's own, killed under the running program: it ends at once, with status
// 1, as Qt ends a program whose display has gone.
void HostileDesktopTest::dyingXServerEndsIt()
{
    QProcess server;
    // Without -noreset the server starts over each time its last client goes, as the searches
    // below do, and a program that connects just then is refused.
    server.start("Xvfb",
                 {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp", "-noreset"});
    QVERIFY(server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 10000);
    const QString display = ":" + QString::fromLatin1(server.readLine()).trimmed();

    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    settings.remove("QT_QPA_PLATFORM");
    settings.insert("DISPLAY", display);
    QProcess program;
    program.setProcessEnvironment(settings);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(ROCKET_LAUNCHER, {});
    QVERIFY(program.waitForStarted());
    // Once its window shows on that server, the program has drawn with its fonts.
    QProcess search;
    search.setProcessEnvironment(settings);
    QVERIFY(QTest::qWaitFor(
        [&] {
            search.start("xdotool", {"search", "--onlyvisible", "--pid",
                                     QString::number(program.processId())});
            search.waitForFinished(5000);
            return !search.readAllStandardOutput().trimmed().isEmpty();
        },
        20000));

    QElapsedTimer sinceKilled;
    server.kill();
    server.waitForFinished(5000);
    sinceKilled.start();
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(sinceKilled.elapsed() < 1000,
             qPrintable(QString::number(sinceKilled.elapsed()) + " ms"));
}

QTEST_MAIN(HostileDesktopTest)
#include "test_hostile_desktop.moc"
