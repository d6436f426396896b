// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "flight_script.h"
#include "launcher_screen.h"
#include "state_wait.h"
#include "x_session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The bounds of what is drawn inside the area: every pixel that differs from the paper.
QRect drawnWithin(const QImage& shot, const QRect& area, QRgb paper)
{
    QRect drawn;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.pixel(x, y) != paper)
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

QRect drawnWithin(const QImage& shot, const QRect& area)
{
    return drawnWithin(shot, area, background(shot));
}

// The ink of a caption as its label lays it out at the scale: the label's font, wrapped at word
// boundaries within its area from the top left, drawn at that device pixel ratio; in the pixels
// of the window at that scale.
QRect inkOfCaption(const QString& caption, const QRect& area, int scale)
{
    QImage drawn(area.size() * scale, QImage::Format_RGB888);
    drawn.setDevicePixelRatio(scale);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setFont(QApplication::font("QLabel"));
    painter.drawText(QRect(QPoint(), area.size()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     caption);
    painter.end();
    return drawnWithin(drawn, drawn.rect(), qRgb(255, 255, 255)).translated(area.topLeft() * scale);
}

QString described(const QRect& pixels)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(pixels.x())
        .arg(pixels.y())
        .arg(pixels.width())
        .arg(pixels.height());
}

QRect twice(const QRect& pixels)
{
    return QRect(pixels.topLeft() * 2, pixels.size() * 2);
}

// Edges within one pixel: glyphs drawn at twice the size round to pixels of their own.
bool nearlyEqual(const QRect& drawn, const QRect& expected)
{
    return std::abs(drawn.left() - expected.left()) <= 1 &&
           std::abs(drawn.top() - expected.top()) <= 1 &&
           std::abs(drawn.x() + drawn.width() - expected.x() - expected.width()) <= 1 &&
           std::abs(drawn.y() + drawn.height() - expected.y() - expected.height()) <= 1;
}

// The share of a text's pixels that are mid-tones rather than ink. Text drawn for the finer
// pixels keeps its antialiased edge one pixel wide while its strokes double, so the share falls;
// text drawn coarse and enlarged keeps it (blocky) or raises it (blurred).
double midToneShare(const QImage& shot, const QRect& area)
{
    const int paper = qGray(background(shot));
    int ink = 0;
    int midTones = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int grey = qGray(shot.pixel(x, y));
            if (grey < 64)
                ++ink;
            else if (grey < paper - 8)
                ++midTones;
        }
    }
    return double(midTones) / (ink + midTones);
}

struct Shots
{
    QImage first;      // the window as it opens
    QImage afterStart; // once Start has been clicked
};

Shots shotsAtScale(int scale)
{
    RunningProgram program(ROCKET_LAUNCHER, {"QT_SCALE_FACTOR=" + QString::number(scale)});
    if (!program.hasWindow())
        return {};
    // Qt puts each frame of the window on the screen whole: once the rocket shows, the rest does.
    const QImage rocket = asset(scale == 1 ? "rocket.png" : "rocket@2x.png");
    const auto opened = [&](const QImage& shot) {
        return rocketTopIn(shot, rocket, rocketLeft * scale).has_value();
    };
    const auto started = [&](const QImage& shot) { return speedBoxIsShown(shot, scale); };

    Shots shots;
    if (!QTest::qWaitFor([&] { return opened(shots.first = program.screenshot()); }, stateWaitMs))
        return {};
    program.click(startButton * scale);
    if (!QTest::qWaitFor([&] { return started(shots.afterStart = program.screenshot()); },
                         stateWaitMs))
        return {};
    return shots;
}

} // namespace

class EndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void flightIsDrawnFromStartToEnd();
    void quitDuringAFlightEndsAtOnce();
    void escapeInTheMessageIsTheMessages();
    void windowIconIsTheIconsImages();
    void atTwiceTheScaleEverythingIsDrawnTwiceAsFine();
};

void EndToEndTest::flightIsDrawnFromStartToEnd()
{
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    QTRY_COMPARE_WITH_TIMEOUT(rocketTopIn(program.screenshot()), rocketRowAtOpening, stateWaitMs);
    QVERIFY(!speedBoxIsShown(program.screenshot()));

    QVERIFY(startShowsTheSpeedEntry(program)); // the rocket's lower part clipped

    // A slow flight downwards, so that it can be watched while it runs.
    program.key("ctrl+a");
    program.type("-0.005");
    QVERIFY(program.focusedBoxHolds("-0.005"));
    program.click(launchButton);
    QVERIFY(rocketIsSeenSinking(program));

    QVERIFY(speedTypedInFlightFliesItOut(program));

    program.click(quitButton);
    QCOMPARE(program.exitCode(5s), 0);
}

// Esc in the failure message is the message's own: it goes, and the form is as the failure left
// it, the rocket out of sight and the bad speed in the box, where Start would put back both.
void EndToEndTest::escapeInTheMessageIsTheMessages()
{
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    QVERIFY(startShowsTheSpeedEntry(program));
    program.key("ctrl+a");
    program.type("8000");
    program.click(launchButton);
    QTRY_VERIFY(rocketColumnIsEmpty(program.screenshot()));
    program.click(speedBox.center());
    program.key("ctrl+a");
    program.type("abc");
    program.click(launchButton);
    std::optional<QString> message;
    QVERIFY(QTest::qWaitFor([&] { return (message = program.otherWindow()).has_value(); }, 20000));

    program.focus(*message);
    program.key("Escape");
    QVERIFY2(QTest::qWaitFor([&] { return !program.otherWindow(); }, 10000),
             "Esc did not close the message");
    program.focus(program.formWindow());
    QVERIFY(program.focusedBoxHolds("abc"));
    QVERIFY(rocketColumnIsEmpty(program.screenshot()));
    program.click(quitButton);
    QCOMPARE(program.exitCode(5s), 0);
}

void EndToEndTest::quitDuringAFlightEndsAtOnce()
{
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    program.click(startButton);
    program.click(launchButton); // speed 0: the flight goes on until something ends it
    QTest::qWait(300);
    QVERIFY(program.isRunning());

    QElapsedTimer sinceQuit;
    program.click(quitButton);
    sinceQuit.start();
    QCOMPARE(program.exitCode(5s), 0);
    QVERIFY2(sinceQuit.elapsed() < atOnceMs,
             qPrintable(QString::number(sinceQuit.elapsed()) + " ms"));
}

// What the task bar and the window list show: the window icon, in each 16-colour image of the
// icon file, transparency included.
void EndToEndTest::windowIconIsTheIconsImages()
{
    RunningProgram program(ROCKET_LAUNCHER);
    QVERIFY(program.hasWindow());
    // Image after image: its width, its height, then its pixels as ARGB, row by row.
    const QStringList numbers = program.windowProperty("_NET_WM_ICON", "32c").split(", ");
    qsizetype at = 0;
    const auto next = [&] { return numbers.value(at++).toUInt(); };
    std::vector<QImage> images;
    while (at < numbers.size()) {
        const auto width = static_cast<int>(next());
        const auto height = static_cast<int>(next());
        QImage image(width, height, QImage::Format_ARGB32);
        QVERIFY(!image.isNull() && at + qsizetype{width} * height <= numbers.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, next());
        images.push_back(image);
    }
    std::ranges::sort(images, {}, &QImage::width);
    QCOMPARE(images.size(), 2u);
    QCOMPARE(images[0], asset("window-icon-16.png").convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(images[1], asset("window-icon-32.png").convertToFormat(QImage::Format_ARGB32));
}

void EndToEndTest::atTwiceTheScaleEverythingIsDrawnTwiceAsFine()
{
    const Shots single = shotsAtScale(1);
    const Shots doubled = shotsAtScale(2);
    QVERIFY(!single.afterStart.isNull() && !doubled.afterStart.isNull());
    QCOMPARE(doubled.first.size(), clientAreaPixels() * 2);

    // The rocket is the 2x picture pixel for pixel, at twice its places at 100%: as the window
    // opens, and after the click at twice Start's place, which shows that input, too, arrives
    // where the controls are drawn.
    const QImage rocket = asset("rocket@2x.png");
    QCOMPARE(rocketTopIn(doubled.first, rocket, 2 * rocketLeft), 2 * rocketRowAtOpening);
    QCOMPARE(rocketTopIn(doubled.afterStart, rocket, 2 * rocketLeft), 2 * launchPositionRow);

    // The labels' captions where the label's font and wrapping put that text, at each scale.
    const struct
    {
        const char* label;
        QString caption;
        QRect pixels; // at 100%
        const QImage Shots::*shot;
    } labels[] = {
        {"heading", definedText("lblPrompt"), pixelsOf("lblPrompt"), &Shots::first},
        {"speed label", definedText("Label1"), pixelsOf("Label1"), &Shots::first},
        {"prompt", "Enter speed then press Launch", pixelsOf("lblPrompt"), &Shots::afterStart},
    };
    for (const auto& label : labels) {
        for (const auto& [scale, shots] : {std::pair{1, &single}, std::pair{2, &doubled}}) {
            const QRect area(label.pixels.topLeft() * scale, label.pixels.size() * scale);
            const QRect drawn = drawnWithin((*shots).*label.shot, area);
            const QRect expected = inkOfCaption(label.caption, label.pixels, scale);
            QVERIFY2(drawn == expected,
                     qPrintable(QStringLiteral("%1 at %2%: %3, where its font puts %4")
                                    .arg(label.label)
                                    .arg(scale * 100)
                                    .arg(described(drawn), described(expected))));
        }
    }

    // The other controls' drawing, their frames and captions, twice as large.
    const struct
    {
        const char* control;
        QRect pixels; // at 100%
        const QImage Shots::*shot;
    } controls[] = {
        {"speed box", speedBox, &Shots::afterStart},
        {"Start", pixelsOf("cmdStart"), &Shots::first},
        {"Launch", pixelsOf("cmdLaunch"), &Shots::first},
        {"Quit", pixelsOf("cmdQuit"), &Shots::first},
    };
    for (const auto& place : controls) {
        const QRect drawnAtSingle = drawnWithin(single.*place.shot, place.pixels);
        const QRect drawnAtDouble = drawnWithin(doubled.*place.shot, twice(place.pixels));
        QVERIFY2(!drawnAtSingle.isEmpty() && nearlyEqual(drawnAtDouble, twice(drawnAtSingle)),
                 qPrintable(
                     QStringLiteral("%1: %2 at 100%, %3 at 200%")
                         .arg(place.control, described(drawnAtSingle), described(drawnAtDouble))));
    }

    const struct
    {
        const char* text;
        QRect pixels;
    } texts[] = {
        {"heading", pixelsOf("lblPrompt")},
        {"speed label", pixelsOf("Label1").adjusted(0, 0, 0, -2)},
        {"Start caption", pixelsOf("cmdStart").adjusted(8, 4, -8, -4)}, // within the button's edge
    };
    for (const auto& sample : texts) {
        const double atSingle = midToneShare(single.first, sample.pixels);
        const double atDouble = midToneShare(doubled.first, twice(sample.pixels));
        QVERIFY2(atDouble < 0.9 * atSingle,
                 qPrintable(
                     QStringLiteral("%1: mid-tones %2 at 100%, %3 at 200%")
                         .arg(sample.text, QString::number(atSingle), QString::number(atDouble))));
    }
}

QTEST_MAIN(EndToEndTest)
#include "test_end_to_end.moc"
