// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "flight_script.h"
#include "launcher_screen.h"
#include "state_wait.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QTest>

#include <array>
#include <random>

using namespace std::chrono_literals;

namespace {

// Launch clicks beyond the host's nesting limit of 32, each of which arrives inside the innermost
// flight's event pump.
constexpr int clicksBeyondTheLimit = 40;

// Dismisses a failure message if one is open; whether there was one.
bool dismissMessage(const RunningProgram& program)
{
    const std::optional<QString> box = program.otherWindow();
    if (!box)
        return false;
    program.dismiss(*box);
    return true;
}

} // namespace

class StressTest : public QObject
{
    Q_OBJECT

private slots:
    void thousandLaunchClicksDuringAFlightAreHeld();
    void randomUseLeavesItAliveAndIdle();
    void endingAtTheDeepestNestingIsImmediate_data();
    void endingAtTheDeepestNestingIsImmediate();
};

void StressTest::thousandLaunchClicksDuringAFlightAreHeld()
{
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    QVERIFY(startShowsTheSpeedEntry(program));
    program.click(launchButton, 1000); // the first starts a flight at speed 0, the rest nest in it
    QVERIFY(program.isRunning());

    // Still answering: a speed flies the innermost flight out, and every flight ends with it.
    program.click(speedBox.center());
    program.key("ctrl+a");
    program.type("100");
    QTRY_VERIFY_WITH_TIMEOUT(rocketColumnIsEmpty(program.screenshot()), stateWaitMs);
    // Every click has been handled, the keys typed after them too. Held at the nesting limit, the
    // flights took some tens of kilobytes of stack; a thousand nested ones would take megabytes.
    const qint64 stack = program.stackBytes();
    qInfo("deepest stack: %lld kB", stack / 1024);
    QVERIFY(stack > 0 && stack < qint64{1024} * 1024);
    QVERIFY(startShowsTheSpeedEntry(program));
    QVERIFY(!program.otherWindow());

    program.click(quitButton);
    QCOMPARE(program.exitCode(10s), 0);
}

void StressTest::randomUseLeavesItAliveAndIdle()
{
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());

    // Speeds good and bad, typed a key at a time, so that every prefix is a speed for a moment.
    // clang-format off
    const std::array speeds{"0", "1", "-1", "100", "250", "8000", "-20", "0.5", "1e3", "-3e7",
                            "abc", "", "1,5", "nan", " ", "0x10", "1e999"};
    // clang-format on
    const std::array keys{"1", "0", "-", "e", ".", "x", "BackSpace", "Escape"};
    constexpr unsigned seed = 20240611;
    std::mt19937 random(seed);
    const auto pick = [&random](const auto& choices) {
        std::uniform_int_distribution<std::size_t> index(0, std::size(choices) - 1);
        return choices[index(random)];
    };

    int actions = 0;
    int messages = 0;
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 30000 && program.isRunning()) {
        switch (std::uniform_int_distribution(0, 5)(random)) {
        case 0:
            program.click(startButton);
            break;
        case 1:
        case 2:
            program.click(launchButton);
            break;
        case 3:
            program.click(speedBox.center());
            program.key("ctrl+a");
            if (const QString speed = pick(speeds); speed.isEmpty())
                program.key("BackSpace");
            else
                program.type(speed);
            break;
        case 4:
            program.key(pick(keys));
            break;
        case 5:
            QTest::qWait(std::uniform_int_distribution(0, 100)(random));
            break;
        }
        ++actions;
        if (dismissMessage(program))
            ++messages;
    }
    qInfo("seed %u: %d actions, %d failure messages", seed, actions, messages);
    QVERIFY(program.isRunning());

    // A speed that ends any flight under way at its next step; then the program must go idle.
    dismissMessage(program);
    program.click(speedBox.center());
    program.key("ctrl+a");
    program.type("99999");
    QTRY_VERIFY_WITH_TIMEOUT(!dismissMessage(program) && program.idles(), stateWaitMs);
    const std::optional<std::chrono::milliseconds> used = program.processorTimeOver(3s);
    QVERIFY(used);
    qInfo("%lld ms of processor time in 3 s idle", static_cast<long long>(used->count()));
    QVERIFY(*used < std::chrono::milliseconds(150));

    QVERIFY(startShowsTheSpeedEntry(program));
    program.click(quitButton);
    QCOMPARE(program.exitCode(10s), 0);
}

void StressTest::endingAtTheDeepestNestingIsImmediate_data()
{
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("Quit") << false;
    QTest::newRow("closing the window") << true;
}

void StressTest::endingAtTheDeepestNestingIsImmediate()
{
    QFETCH(bool, byClosing);
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    QVERIFY(startShowsTheSpeedEntry(program));
    program.click(launchButton, clicksBeyondTheLimit);
    // Every click has been handled once a key typed after them has been: "0" after the "0".
    program.click(speedBox.center());
    program.type("0");
    QVERIFY(program.focusedBoxHolds("00"));
    QTest::qWait(500);
    QVERIFY(program.isRunning());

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

QTEST_MAIN(StressTest)
#include "test_stress.moc"
