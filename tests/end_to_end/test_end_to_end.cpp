#include "x_session.h"

#include <QElapsedTimer>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Pixel places of the window's controls, centres of the buttons.
constexpr QPoint startButton{268, 188};
constexpr QPoint launchButton{268, 220};
constexpr QPoint quitButton{268, 252};
constexpr QRect speedBox{104, 88, 81, 19};
constexpr int rocketLeft = 24;

QImage rocketPicture()
{
    return QImage(ROCKET_PICTURE).convertToFormat(QImage::Format_RGB888);
}

// Where the rocket's top is drawn in the screenshot: the row at which every visible row of the
// picture stands in the window pixel for pixel; none if it is nowhere.
std::optional<int> rocketTopIn(const QImage& shot)
{
    const QImage rocket = rocketPicture();
    for (int top = -rocket.height() + 1; top < shot.height(); ++top) {
        bool matches = true;
        for (int row = std::max(0, -top); matches && row < rocket.height() && top + row < shot.height(); ++row)
            for (int column = 0; matches && column < rocket.width(); ++column)
                matches = shot.pixel(rocketLeft + column, top + row) == rocket.pixel(column, row);
        if (matches)
            return top;
    }
    return std::nullopt;
}

// Whether no pixel of the rocket's column differs from the window's background; the heading,
// which begins at x 80, is left out.
bool rocketColumnIsEmpty(const QImage& shot)
{
    constexpr int headingLeft = 80;
    const QRgb background = shot.pixel(2, shot.height() - 2);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = rocketLeft; x < headingLeft; ++x)
            if (shot.pixel(x, y) != background)
                return false;
    return true;
}

bool speedBoxIsShown(const QImage& shot)
{
    return shot.pixel(speedBox.center()) == qRgb(255, 255, 255) &&
           shot.pixel(speedBox.center()) != shot.pixel(2, shot.height() - 2);
}

} // namespace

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
