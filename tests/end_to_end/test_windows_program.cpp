// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "desktop_figures.h"
#include "launcher_screen.h"
#include "window_manager.h"
#include "x_session.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringDecoder>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Whether the speed box shows a selection, the highlight Windows' style draws behind selected
// text: a box that has the focus back after a message shows its text selected.
bool speedBoxShowsASelection(const QImage& shot)
{
    const int middle = speedBox.center().y();
    for (int x = speedBox.left() + 2; x < speedBox.right() - 2; ++x) {
        const QColor pixel = shot.pixelColor(x, middle);
        if (pixel.blue() > 200 && pixel.red() < 100)
            return true;
    }
    return false;
}

} // namespace

// The Windows program, from the folder its users unpack, under wine on the test's own X server
// and window manager, driven with real X input. wine draws the texts in a font of its own, so
// the checks read the rocket's picture and the windows, not the texts.
class WindowsProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startAndAFlightThatLeavesTheWindow();
    void badSpeedIsReportedAndTheBoxTakesTheNext();
    void endingDuringAFlightOrTheMessage_data();
    void endingDuringAFlightOrTheMessage();
    void withoutADesktopItSaysSoAndEnds_data();
    void withoutADesktopItSaysSoAndEnds();

private:
    std::unique_ptr<Openbox> windowManager;
};

void WindowsProgramTest::initTestCase()
{
    // Without a window manager each window wine takes down costs it seconds.
    windowManager = std::make_unique<Openbox>();
    QVERIFY2(windowManager->isRunning(), qPrintable(windowManager->failure()));
}

void WindowsProgramTest::cleanupTestCase()
{
    windowManager.reset();
}

void WindowsProgramTest::startAndAFlightThatLeavesTheWindow()
{
    RunningProgram program(WINDOWS_PROGRAM);
    QVERIFY(program.hasWindow());
    qInfo("Windows under wine and openbox: first frame %lld ms after the start",
          millisecondsToFirstFrame(program));
    QCOMPARE(RunningProgram::screenshotOf(program.formWindow()).size(), clientAreaPixels());
    const QImage first = program.screenshot();
    QCOMPARE(rocketTopIn(first), rocketRowAtOpening);
    QVERIFY(!speedBoxIsShown(first));

    program.click(startButton);
    QTRY_COMPARE(rocketTopIn(program.screenshot()), launchPositionRow);
    QVERIFY(speedBoxIsShown(program.screenshot()));
    // The "0" is selected and the box has the focus: what is typed replaces it.
    QTRY_VERIFY_WITH_TIMEOUT(speedBoxShowsASelection(program.screenshot()), 10000);
    program.type("250");
    program.click(launchButton);
    QTRY_VERIFY_WITH_TIMEOUT(rocketColumnIsEmpty(program.screenshot()), 10000);
    QVERIFY(!program.otherWindow());
    QVERIFY(program.isRunning());
}

void WindowsProgramTest::badSpeedIsReportedAndTheBoxTakesTheNext()
{
    RunningProgram program(WINDOWS_PROGRAM);
    QVERIFY(program.hasWindow());
    program.click(startButton);
    QTRY_COMPARE(rocketTopIn(program.screenshot()), launchPositionRow);
    program.type("abc");
    program.click(launchButton);

    std::optional<QString> message;
    QTRY_VERIFY_WITH_TIMEOUT((message = program.otherWindow()).has_value(), 20000);
    QVERIFY(program.isRunning());
    program.focus(*message);
    program.key("Return");
    QTRY_VERIFY_WITH_TIMEOUT(!program.otherWindow(), 10000);
    QTRY_COMPARE(outputOf("xdotool", {"getactivewindow"}), program.formWindow());

    // The speed box has the focus back with its text selected: the next speed replaces it.
    QTRY_VERIFY_WITH_TIMEOUT(speedBoxShowsASelection(program.screenshot()), 10000);
    program.type("8000");
    program.click(launchButton);
    QTRY_VERIFY2_WITH_TIMEOUT(rocketColumnIsEmpty(program.screenshot()),
                              "the typed speed did not reach the speed box", 10000);
    QVERIFY(!program.otherWindow());
    QVERIFY(program.isRunning());
}

void WindowsProgramTest::endingDuringAFlightOrTheMessage_data()
{
    QTest::addColumn<QString>("speed"); // 0 flies for ever, letters bring the message
    QTest::addColumn<bool>("withQuit"); // or the window manager's close
    QTest::newRow("Quit during a flight") << "0" << true;
    QTest::newRow("closed during a flight") << "0" << false;
    QTest::newRow("Quit during the message") << "abc" << true;
    QTest::newRow("closed during the message") << "abc" << false;
}

void WindowsProgramTest::endingDuringAFlightOrTheMessage()
{
    QFETCH(QString, speed);
    QFETCH(bool, withQuit);
    RunningProgram program(WINDOWS_PROGRAM);
    QVERIFY(program.hasWindow());
    program.click(startButton);
    QTRY_COMPARE(rocketTopIn(program.screenshot()), launchPositionRow);
    program.type(speed);
    program.click(launchButton);
    if (speed == "0") {
        QTest::qWait(300);
        QVERIFY(program.isRunning());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(program.otherWindow().has_value(), 20000);
        program.focus(program.formWindow());
    }

    if (withQuit)
        program.click(quitButton);
    else
        program.closeWindow();
    QCOMPARE(program.exitCode(10s), 0);
}

void WindowsProgramTest::withoutADesktopItSaysSoAndEnds_data()
{
    QTest::addColumn<QString>("language"); // LANG, which wine takes for the user's language
    QTest::addColumn<QString>("said");
    QTest::newRow("English") << "C.UTF-8"
                             << "rocket-launcher.exe: cannot open a window: the window system has "
                                "no desktop to show it on.";
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "rocket-launcher.exe: Es kann kein Fenster geöffnet werden: Das "
                               "Fenstersystem hat keinen Desktop, auf dem es sich zeigen ließe.";
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "rocket-launcher.exe\u00A0: impossible d’ouvrir une "
                               "fenêtre\u00A0: le système de fenêtres n’a pas de bureau où "
                               "l’afficher.";
}

// With no X display wine has no desktop to show a window on, and Qt for Windows makes none.
void WindowsProgramTest::withoutADesktopItSaysSoAndEnds()
{
    QFETCH(QString, language);
    QFETCH(QString, said);
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    settings.remove("DISPLAY");
    settings.remove("QT_QPA_PLATFORM"); // the test's own: the program finds its platform itself
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        settings.remove(name);
    settings.insert("LANG", language);
    QProcess program;
    program.setProcessEnvironment(settings);
    program.start(WINDOWS_PROGRAM, {});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // A line as Windows writes text into a pipe: in the system's code page, Windows-1252 for these
    // languages, ending in a carriage return and a line feed.
    QStringDecoder windows1252("windows-1252");
    QVERIFY(windows1252.isValid());
    QCOMPARE(QString(windows1252(program.readAllStandardError())), said + "\r\n");
}

QTEST_MAIN(WindowsProgramTest)
#include "test_windows_program.moc"
