// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "desktop_figures.h"
#include "flight_script.h"
#include "launcher_screen.h"
#include "state_wait.h"
#include "wayland_session.h"

#include <QFileInfo>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

// The launcher as a native Wayland client: weston's own screenshots show what it draws, weston's
// seat carries the input to it, and with no X server in reach it cannot fall back to X11.
class WaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void flightIsDrawnFromStartToEnd();
    void appIdIsTheDesktopEntrys();
    void connectionHandedOverIsTheOneUsed();
    void badSpeedShowsAMessageThatGoesWithReturn();
    void quitDuringAFlightEndsAtOnce();
    void quitAsTheFlightStartsEndsEveryTime();
    void closeButtonDuringAFlightEndsAtOnce();
    void endingTakesNoWindowDown_data();
    void endingTakesNoWindowDown();
    void stepsPerSecondAtSpeedZero();

private:
    std::unique_ptr<WestonSession> desktop;
};

void WaylandTest::init()
{
    desktop = std::make_unique<WestonSession>();
    if (desktop->isRunning())
        return;
    // CI installs weston: there a desktop that cannot start is a fault, not a reason to skip.
    if (qEnvironmentVariableIsSet("CI"))
        QFAIL(qPrintable(desktop->failure()));
    QSKIP(qPrintable(desktop->failure()));
}

void WaylandTest::cleanup()
{
    desktop.reset();
}

void WaylandTest::flightIsDrawnFromStartToEnd()
{
    WaylandProgram program(*desktop, ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    const qint64 firstFrame = millisecondsToFirstFrame(program);
    qInfo("Wayland: first frame %lld ms after the start", firstFrame);

    // The window Qt framed itself, its client area the size it has on X11.
    QCOMPARE(program.window().title, "Form1");
    QCOMPARE(program.window().clientArea.size(), clientAreaPixels());
    QVERIFY(program.window().frame.contains(program.window().clientArea));
    QVERIFY(program.window().frame != program.window().clientArea);
    QCOMPARE(rocketTopIn(program.screenshot()), rocketRowAtOpening);
    QVERIFY(!speedBoxIsShown(program.screenshot()));

    QVERIFY(startShowsTheSpeedEntry(program));

    // A typed speed, slow enough to watch the rocket sink, a pixel every 61440 steps.
    program.key("ctrl+a");
    program.type("-0.00025");
    program.click(launchButton);
    QVERIFY(rocketIsSeenSinking(program));
    QVERIFY(speedTypedInFlightFliesItOut(program));
}

// The compositor ties the window to the desktop entry, for its icon and name, by the app id.
void WaylandTest::appIdIsTheDesktopEntrys()
{
    const QFileInfo desktopEntry(DESKTOP_ENTRY);
    QVERIFY2(desktopEntry.exists(), DESKTOP_ENTRY);
    WaylandProgram program(*desktop, ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    QCOMPARE(program.window().appId + ".desktop", desktopEntry.fileName());
}

// A compositor that starts the program may hand it a connection (WAYLAND_SOCKET), which only
// one connect can take: Qt's, for the window, with no socket's name to fall back on.
void WaylandTest::connectionHandedOverIsTheOneUsed()
{
    WaylandProgram program(*desktop, ROCKET_LAUNCHER, WaylandProgram::Requests::Untraced,
                           WaylandProgram::Connection::handedOver);
    QVERIFY(program.hasWindow());
    QCOMPARE(program.window().title, "Form1");
    program.click(pixelsOf("cmdQuit").center());
    QCOMPARE(program.exitCode(20s), 0);
}

void WaylandTest::badSpeedShowsAMessageThatGoesWithReturn()
{
    WaylandProgram program(*desktop, ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    QVERIFY(startShowsTheSpeedEntry(program));
    program.key("ctrl+a");
    program.type("abc");
    program.click(launchButton);

    std::optional<WestonSession::Toplevel> message;
    QTRY_VERIFY_WITH_TIMEOUT((message = program.otherWindow()).has_value(), stateWaitMs);
    QCOMPARE(message->title, "Form1");
    desktop->parkPointer();
    const QImage expected = messageAsShown("The box \u201C" + labelCaptionOf("txtSpeed") +
                                           "\u201D must hold a number, not \u201Cabc\u201D.");
    const auto shownMessage = [&] { return desktop->screenshot().copy(message->clientArea); };
    if (!QTest::qWaitFor([&] { return shownMessage() == expected; }, stateWaitMs)) {
        shownMessage().save("wayland-message-shown.png");
        expected.save("wayland-message-expected.png");
        QFAIL("the message is not the one expected (see wayland-message-shown.png)");
    }

    // Weston gave the new window the keyboard.
    program.key("Return");
    QTRY_VERIFY_WITH_TIMEOUT(!program.otherWindow(), stateWaitMs);
    QVERIFY(program.isRunning());
    // No step on a bad speed. Seen once the message is gone: weston 14 puts it over the rocket.
    QTRY_COMPARE_WITH_TIMEOUT(rocketTopIn(program.screenshot()), launchPositionRow, stateWaitMs);

    // The window goes on as before.
    program.click(speedBox.center());
    program.key("ctrl+a");
    program.type("8000");
    program.click(launchButton);
    QTRY_VERIFY_WITH_TIMEOUT(rocketColumnIsEmpty(program.screenshot()), stateWaitMs);
    QVERIFY(!program.otherWindow());
    QVERIFY(program.isRunning());
}

void WaylandTest::quitDuringAFlightEndsAtOnce()
{
    WaylandProgram program(*desktop, ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    QVERIFY(startShowsTheSpeedEntry(program));
    program.click(launchButton); // speed 0: the flight goes on until something ends it
    QTest::qWait(300);
    QVERIFY(program.isRunning());

    program.pointAt(quitButton);
    desktop->press();
    const ClickTimer sinceQuit([&] { desktop->release(); });
    QCOMPARE(program.exitCode(5s), 0);
    sinceQuit.report("Wayland: Quit");
    QVERIFY2(sinceQuit.afterSent() < atOnceMs,
             qPrintable(QString::number(sinceQuit.afterSent()) + " ms"));
}

// Quit while weston still repaints the window for Launch, as the flight starts pumping events: Qt's
// Wayland client could then hang as it disconnected, about once in ten, so a dozen show it; more
// rarely, it aborted as it took the window down.
void WaylandTest::quitAsTheFlightStartsEndsEveryTime()
{
    constexpr int quits = 12;
    for (int quit = 1; quit <= quits; ++quit) {
        WaylandProgram program(*desktop, ROCKET_LAUNCHER);
        QVERIFY(program.hasWindow());
        QVERIFY(startShowsTheSpeedEntry(program));
        program.click(launchButton);
        program.click(quitButton);
        const std::optional<int> exitCode = program.exitCode(5s);
        if (!exitCode) {
            QFAIL(qPrintable(QStringLiteral("Quit %1 of %2: %3")
                                 .arg(quit)
                                 .arg(quits)
                                 .arg(program.isRunning()
                                          ? "the program hangs on exit: not ended 5 s after Quit"
                                          : "the program crashed")));
        }
        QCOMPARE(*exitCode, 0);
    }
}

void WaylandTest::closeButtonDuringAFlightEndsAtOnce()
{
    WaylandProgram program(*desktop, ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    QVERIFY(startShowsTheSpeedEntry(program));
    program.click(launchButton, 5); // a flight at speed 0, four more nested in it
    QTest::qWait(300);
    QVERIFY(program.isRunning());

    program.pointAtCloseButton();
    desktop->press();
    const ClickTimer sinceClose([&] { desktop->release(); });
    QCOMPARE(program.exitCode(5s), 0);
    sinceClose.report("Wayland: the close button");
    QVERIFY2(sinceClose.afterSent() < atOnceMs,
             qPrintable(QString::number(sinceClose.afterSent()) + " ms"));
}

// Qt 6.4's Wayland client can abort as it takes down a window whose frame is under way (its two
// threads both free the frame's callback) and hang as it disconnects, so the program ends with its
// windows up and leaves them to the compositor. What it asks of the compositor shows it.
void WaylandTest::endingTakesNoWindowDown_data()
{
    QTest::addColumn<bool>("failureShown");
    QTest::addColumn<bool>("byCloseButton");
    QTest::newRow("Quit during a flight") << false << false;
    QTest::newRow("close button during a flight") << false << true;
    QTest::newRow("Quit with the failure message shown") << true << false;
}

void WaylandTest::endingTakesNoWindowDown()
{
    QFETCH(bool, failureShown);
    QFETCH(bool, byCloseButton);
    WaylandProgram program(*desktop, ROCKET_LAUNCHER, WaylandProgram::Requests::Traced);
    QVERIFY(program.hasWindow());
    QVERIFY(startShowsTheSpeedEntry(program));
    if (failureShown) {
        program.type("abc");
        program.click(launchButton);
        QTRY_VERIFY_WITH_TIMEOUT(program.otherWindow().has_value(), stateWaitMs);
    } else {
        program.click(launchButton); // speed 0: the flight goes on until something ends it
        QTest::qWait(300);
    }
    QVERIFY(program.isRunning());

    if (byCloseButton)
        program.pointAtCloseButton();
    else
        program.pointAt(quitButton);
    const QStringList beforeTheEnd = program.requestsSent();
    QVERIFY2(
        beforeTheEnd.contains(QRegularExpression(R"(^xdg_toplevel@\d+\.set_title\("Form1"\)$)")),
        "no trace of the program's requests");
    desktop->click();
    QCOMPARE(program.exitCode(5s), 0);

    const QRegularExpression takingAWindowDown(
        R"(^(wl_surface|xdg_surface|xdg_toplevel)@\d+\.destroy\(\)$)");
    const QStringList asItEnded = program.requestsSent(beforeTheEnd.size());
    for (const QString& request : asItEnded)
        QVERIFY2(!takingAWindowDown.match(request).hasMatch(),
                 qPrintable(request +
                            " among the requests as the program ended: " + asItEnded.join(", ")));
}

void WaylandTest::stepsPerSecondAtSpeedZero()
{
    WaylandProgram program(*desktop, ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    const double stepsPerSecond = ::stepsPerSecondAtSpeedZero(program);
    qInfo("Wayland: %.0f flight steps a second at speed 0", stepsPerSecond);
    QVERIFY2(stepsPerSecond > 0, "the rocket was not seen to rise");
}

QTEST_MAIN(WaylandTest)
#include "test_wayland.moc"
