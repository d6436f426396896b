// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "desktop_figures.h"
#include "flight_script.h"
#include "launcher_screen.h"
#include "state_wait.h"
#include "window_manager.h"
#include "x_session.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Where the window's client area lies on the screen, frame left out.
QRect clientAreaOf(const QString& window)
{
    const QString described = outputOf("xwininfo", {"-id", window});
    const auto field = [&](const char* name) {
        const QRegularExpression line(QString(name) + R"(:\s*(-?\d+))");
        return line.match(described).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height")};
}

struct Frame
{
    QRect outline; // on the screen, the client area within it
    int titleBarHeight = 0;
};

// The frame the window manager put around the window, from the extents it announces.
std::optional<Frame> frameOf(const RunningProgram& program)
{
    const QStringList extents = program.windowProperty("_NET_FRAME_EXTENTS").split(", ");
    if (extents.size() != 4)
        return std::nullopt;
    const int left = extents[0].toInt();
    const int right = extents[1].toInt();
    const int top = extents[2].toInt();
    const int bottom = extents[3].toInt();
    return Frame{clientAreaOf(program.formWindow()).adjusted(-left, -top, right, bottom), top};
}

QString activeWindow()
{
    return outputOf("xdotool", {"getactivewindow"});
}

bool isViewable(const QString& window)
{
    return outputOf("xwininfo", {"-id", window}).contains("IsViewable");
}

} // namespace

// The launcher under a real window manager, which frames, places and focuses its windows.
class WindowManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void windowManagerPlacesTheWindow();
    void endingDuringFlightsIsImmediate_data();
    void endingDuringFlightsIsImmediate();
    void minimisedFlightGoesOnAndTheWindowRepaints();
    void focusReturnsToTheSpeedBoxAfterTheMessage();
    void stepsPerSecondAtSpeedZero();

private:
    std::unique_ptr<Openbox> windowManager;
};

void WindowManagerTest::initTestCase()
{
    windowManager = std::make_unique<Openbox>();
    if (windowManager->isRunning())
        return;
    // CI installs openbox: there a window manager that cannot start is a fault.
    if (qEnvironmentVariableIsSet("CI"))
        QFAIL(qPrintable(windowManager->failure()));
    QSKIP(qPrintable(windowManager->failure()));
}

void WindowManagerTest::cleanupTestCase()
{
    windowManager.reset();
}

void WindowManagerTest::windowManagerPlacesTheWindow()
{
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    qInfo("X11 under openbox: first frame %lld ms after the start",
          millisecondsToFirstFrame(program));

    // The program asks for no place of its own, so the window manager's placement stands: with
    // the screen empty, openbox centres the frame on it.
    const QString sizeHints = outputOf("xprop", {"-id", program.formWindow(), "WM_NORMAL_HINTS"});
    QVERIFY2(!sizeHints.contains("specified location"), qPrintable(sizeHints));
    std::optional<Frame> frame;
    QTRY_VERIFY_WITH_TIMEOUT((frame = frameOf(program)).has_value(), stateWaitMs);
    QVERIFY(frame->titleBarHeight > 0);
    const QPoint offCentre =
        frame->outline.center() - QGuiApplication::primaryScreen()->geometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(
                 QStringLiteral("frame at %1,%2").arg(frame->outline.x()).arg(frame->outline.y())));
    QCOMPARE(rocketTopIn(program.screenshot()), rocketRowAtOpening);
}

void WindowManagerTest::endingDuringFlightsIsImmediate_data()
{
    QTest::addColumn<bool>("withCloseButton");
    QTest::addColumn<int>("flights"); // the first at speed 0, the others nested in it
    QTest::newRow("Quit, one flight") << false << 1;
    QTest::newRow("Quit, nested flights") << false << 5;
    QTest::newRow("close button, one flight") << true << 1;
    QTest::newRow("close button, nested flights") << true << 5;
}

void WindowManagerTest::endingDuringFlightsIsImmediate()
{
    QFETCH(bool, withCloseButton);
    QFETCH(int, flights);
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    std::optional<Frame> frame;
    QTRY_VERIFY_WITH_TIMEOUT((frame = frameOf(program)).has_value(), stateWaitMs);
    QVERIFY(startShowsTheSpeedEntry(program));
    program.click(launchButton, flights);
    QTest::qWait(300);
    QVERIFY(program.isRunning());

    const QPoint target = withCloseButton
                              ? Openbox::closeButton(frame->outline, frame->titleBarHeight)
                              : clientAreaOf(program.formWindow()).topLeft() + quitButton;
    outputOf("xdotool", {"mousemove", QString::number(target.x()), QString::number(target.y())});
    outputOf("xdotool", {"mousedown", "1"});
    const ClickTimer sinceEnding([] { outputOf("xdotool", {"mouseup", "1"}); });
    QCOMPARE(program.exitCode(5s), 0);
    sinceEnding.report(withCloseButton ? "X11 under openbox: the close button"
                                       : "X11 under openbox: Quit");
    QVERIFY2(sinceEnding.afterSent() < atOnceMs,
             qPrintable(QString::number(sinceEnding.afterSent()) + " ms"));
}

void WindowManagerTest::minimisedFlightGoesOnAndTheWindowRepaints()
{
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    QVERIFY(startShowsTheSpeedEntry(program));
    // Slowly up: a pixel every 15 360 steps, several seconds to the window's top.
    program.key("ctrl+a");
    program.type("0.001");
    program.click(launchButton);
    QTRY_VERIFY_WITH_TIMEOUT(rocketTopIn(program.screenshot()).value_or(launchPositionRow) <
                                 launchPositionRow,
                             stateWaitMs);
    const QImage beforeMinimising = program.screenshot();
    const std::optional<int> rowBeforeMinimising = rocketTopIn(beforeMinimising);
    QVERIFY(rowBeforeMinimising);

    outputOf("xdotool", {"windowminimize", "--sync", program.formWindow()});
    // The window manager unmaps it in its own time, which on a loaded machine comes after xdotool.
    QTRY_VERIFY_WITH_TIMEOUT(!isViewable(program.formWindow()), stateWaitMs);
    const std::optional<double> stepping = program.runnableShareOver(1s);
    QVERIFY(stepping);
    qInfo("minimised, the program is ready to run %.0f%% of a second", *stepping * 100);
    QVERIFY2(*stepping > 0.5, "the flight stopped while the window was minimised");

    outputOf("xdotool", {"windowactivate", "--sync", program.formWindow()});
    QTRY_VERIFY_WITH_TIMEOUT(isViewable(program.formWindow()), stateWaitMs);
    // Drawn whole again, the rocket higher up than before. On a loaded machine the rocket may be
    // back on the screen before the rest of the window is.
    QRect headingBesideTheRocket = pixelsOf("lblPrompt");
    headingBesideTheRocket.setLeft(pixelsOf("imgRocket").right() + 1);
    const std::array unchangedAreas{headingBesideTheRocket, pixelsOf("cmdQuit")};
    QImage restored;
    const auto drawnWhole = [&] {
        restored = program.screenshot();
        return rocketTopIn(restored) &&
               std::ranges::all_of(unchangedAreas, [&](const QRect& unchanged) {
                   return restored.copy(unchanged) == beforeMinimising.copy(unchanged);
               });
    };
    if (!QTest::qWaitFor(drawnWhole, stateWaitMs)) {
        QVERIFY(rocketTopIn(restored));
        for (const QRect& unchanged : unchangedAreas)
            QCOMPARE(restored.copy(unchanged), beforeMinimising.copy(unchanged));
    }
    QVERIFY(*rocketTopIn(restored) < *rowBeforeMinimising);

    // And it ends: out of the window, the program idle again.
    QVERIFY(speedTypedInFlightFliesItOut(program));
}

void WindowManagerTest::focusReturnsToTheSpeedBoxAfterTheMessage()
{
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    QVERIFY(startShowsTheSpeedEntry(program));
    program.key("ctrl+a");
    program.type("abc");
    program.click(launchButton);

    // The window manager gives the message the focus, and the form again once it has gone.
    std::optional<QString> message;
    QTRY_VERIFY_WITH_TIMEOUT((message = program.otherWindow()).has_value(), stateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), *message, stateWaitMs);
    program.key("Return");
    QTRY_VERIFY_WITH_TIMEOUT(!program.otherWindow(), stateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), program.formWindow(), stateWaitMs);

    // Within the form the focus is on the speed box, to mend the speed at once: typed over, the
    // speed flies the rocket out of the window, with no second message.
    program.key("ctrl+a");
    program.type("8000");
    program.click(launchButton);
    QTRY_VERIFY2_WITH_TIMEOUT(rocketColumnIsEmpty(program.screenshot()),
                              "the typed speed did not reach the speed box", stateWaitMs);
    QVERIFY(!program.otherWindow());
    QVERIFY(program.isRunning());
}

void WindowManagerTest::stepsPerSecondAtSpeedZero()
{
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    const double stepsPerSecond = ::stepsPerSecondAtSpeedZero(program);
    qInfo("X11 under openbox: %.0f flight steps a second at speed 0", stepsPerSecond);
    QVERIFY2(stepsPerSecond > 0, "the rocket was not seen to rise");
}

QTEST_MAIN(WindowManagerTest)
#include "test_window_manager.moc"
