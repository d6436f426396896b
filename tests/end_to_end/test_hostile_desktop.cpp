// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "flight_script.h"
#include "launcher_screen.h"
#include "state_wait.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QTest>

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
    QVERIFY2(sinceEnd.elapsed() < atOnceMs,
             qPrintable(QString::number(sinceEnd.elapsed()) + " ms"));
}

// Start, an empty speed and Launch: the failure message, open beside the form.
std::optional<QString> openFailureMessage(const RunningProgram& program)
{
    program.click(startButton);
    program.key("ctrl+a");
    program.key("BackSpace");
    program.click(launchButton);
    std::optional<QString> message;
    return QTest::qWaitFor([&] { return (message = program.otherWindow()).has_value(); },
                           stateWaitMs)
               ? message
               : std::nullopt;
}

} // namespace

class HostileDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void messageDestroyedFromOutsideLeavesTheFormWorking();
    void endingWhileTheMessageIsShownIsImmediate_data();
    void endingWhileTheMessageIsShownIsImmediate();
    void formDestroyedFromOutsideEndsIt_data();
    void formDestroyedFromOutsideEndsIt();
    void dyingXServerEndsIt();
};

// Destroyed by another client, the message is gone; the form answers as before and ends as before.
void HostileDesktopTest::messageDestroyedFromOutsideLeavesTheFormWorking()
{
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    const std::optional<QString> message = openFailureMessage(program);
    QVERIFY(message);
    RunningProgram::destroy(*message);
    QTRY_VERIFY_WITH_TIMEOUT(!program.otherWindow(), stateWaitMs);

    program.focus(program.formWindow());
    program.click(speedBox.center());
    program.key("ctrl+a");
    program.type("8000");
    program.click(launchButton);
    QTRY_VERIFY_WITH_TIMEOUT(rocketColumnIsEmpty(program.screenshot()), stateWaitMs);
    program.key("Escape"); // Start
    QTRY_COMPARE_WITH_TIMEOUT(rocketTopIn(program.screenshot()), launchPositionRow, stateWaitMs);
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
    QVERIFY2(sinceDestroyed.elapsed() < atOnceMs,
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
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), stateWaitMs);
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
        stateWaitMs));

    QElapsedTimer sinceKilled;
    server.kill();
    server.waitForFinished(5000);
    sinceKilled.start();
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(sinceKilled.elapsed() < atOnceMs,
             qPrintable(QString::number(sinceKilled.elapsed()) + " ms"));
}

QTEST_MAIN(HostileDesktopTest)
#include "test_hostile_desktop.moc"
