#include "launcher_screen.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QTest>

using namespace std::chrono_literals;

class EndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void flightIsDrawnFromStartToEnd();
    void quitDuringAFlightEndsAtOnce();
};

void EndToEndTest::flightIsDrawnFromStartToEnd()
{
    RunningProgram program;
    QVERIFY(program.hasWindow());
    QTRY_COMPARE(rocketTopIn(program.screenshot()), 152);
    QVERIFY(!speedBoxIsShown(program.screenshot()));

    program.click(startButton);
    QTRY_COMPARE(rocketTopIn(program.screenshot()), 200); // 3000 twips; the lower part is clipped
    QVERIFY(speedBoxIsShown(program.screenshot()));

    // A slow flight downwards, so that it can be watched while it runs.
    program.key("ctrl+a");
    program.type("-0.005");
    program.click(launchButton);
    std::optional<int> firstSeen;
    QVERIFY(eventually(
        [&] {
            firstSeen = rocketTopIn(program.screenshot());
            return firstSeen.value_or(0) > 200;
        },
        20s));
    QVERIFY(eventually([&] { return rocketTopIn(program.screenshot()).value_or(0) > *firstSeen; }, 20s));

    // Now up and out of the window.
    program.key("ctrl+a");
    program.type("1000");
    QVERIFY(eventually([&] { return rocketColumnIsEmpty(program.screenshot()); }, 10s));
    QVERIFY(program.isRunning());

    program.click(quitButton);
    QCOMPARE(program.exitCode(5s), 0);
}

void EndToEndTest::quitDuringAFlightEndsAtOnce()
{
    RunningProgram program;
    QVERIFY(program.hasWindow());
    program.click(startButton);
    program.click(launchButton); // speed 0: the flight goes on until something ends it
    QTest::qWait(300);
    QVERIFY(program.isRunning());

    QElapsedTimer sinceQuit;
    program.click(quitButton);
    sinceQuit.start();
    QCOMPARE(program.exitCode(5s), 0);
    QVERIFY2(sinceQuit.elapsed() < 1000, qPrintable(QString::number(sinceQuit.elapsed()) + " ms"));
}

QTEST_MAIN(EndToEndTest)
#include "test_end_to_end.moc"
