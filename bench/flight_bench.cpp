// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

// Flies the launcher's rocket and the same flight in bare Qt, interleaved, in one process, and
// prints steps per second, their ratios, and what each step paints and moves.
//
//   flight_bench [--speed TWIPS] [--rounds N]     the timed rounds and the census
//   flight_bench --speed TWIPS --only NAME        one warm-up and one flight of NAME, for callgrind
//                                                 (NAME: form1, bare, opaque, reading, window)
//
// It runs in the user's locale, as the launcher does, and ends as the launcher does.

#include "flight_census.h"
#include "launcher_flight.h"
#include "platform/end_at_once.h"
#include "reference_flight.h"
#include "statistics.h"
#include "x_window_pixels.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

struct Options
{
    double speed = 2;
    int rounds = 15;
    int idleSeconds = 5;
    QString only;
};

Options parse(const QStringList& arguments)
{
    Options options;
    for (qsizetype at = 1; at + 1 < arguments.size(); at += 2) {
        const QString& name = arguments[at];
        const QString& value = arguments[at + 1];
        if (name == "--speed")
            options.speed = value.toDouble();
        else if (name == "--rounds")
            options.rounds = value.toInt();
        else if (name == "--idle")
            options.idleSeconds = value.toInt();
        else if (name == "--only")
            options.only = value;
    }
    return options;
}

// The one call callgrind collects in (--toggle-collect=measuredFlight*).
[[gnu::noinline]] void measuredFlight(Flight& flight)
{
    flight.fly();
}

// The steps of one timed sample: enough flights for several thousand steps, since a flight at a
// pixel a step takes only a few milliseconds.
constexpr int stepsPerSample = 4000;

int flightsPerSample(const FlightPlan& plan)
{
    return (stepsPerSample + plan.steps - 1) / plan.steps;
}

double secondsOfFlights(Flight& flight, int flights)
{
    qint64 nanoseconds = 0;
    for (int flown = 0; flown < flights; ++flown) {
        flight.prepare();
        QElapsedTimer timer;
        timer.start();
        measuredFlight(flight);
        nanoseconds += timer.nsecsElapsed();
    }
    return static_cast<double>(nanoseconds) / 1e9;
}

void printCensus(Flight& flight, const FlightCensus& census, int steps)
{
    std::printf("  %-16s %5d steps, %5d pumps; per step: %.3f rocket moves", qPrintable(flight.name()), steps,
                census.pumps, static_cast<double>(census.rocketMoves) / steps);
    for (const auto& [control, paints] : census.paints)
        std::printf(", %.3f paints of %s", static_cast<double>(paints) / steps, qPrintable(control));
    std::printf("\n");
    if (census.placesChangedWhileVisible > 0)
        std::printf("  %-16s %d steps moved the visible rocket; the X server showed it at the next step %d "
                    "times, a moment after %d, never %d\n",
                    "", census.placesChangedWhileVisible, census.shownAtOnce, census.shownLate, census.neverShown);
}

// The event loop left alone for a while, as after a flight: the CPU time the process takes and
// how often the loop wakes up. The timer that ends the wait is one of the wake-ups.
void printIdle(const char* when, QWidget& window, int seconds)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        std::printf("  (the window could not be made active)\n");
    QTest::qWait(1000);
    int wakeUps = 0;
    const QMetaObject::Connection counting = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&wakeUps] { ++wakeUps; });
    const std::clock_t before = std::clock(); // processor time of the whole process
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const std::clock_t after = std::clock();
    QObject::disconnect(counting);
    const double milliseconds = double(after - before) * 1000 / CLOCKS_PER_SEC;
    std::printf("  %-22s focus in %-9s %6.2f ms CPU, %3d event-loop wake-ups in %d s\n", when,
                QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "nothing",
                milliseconds, wakeUps, seconds);
}

// The flights are the caller's, so that their windows outlive the run.
int benchmark(std::vector<std::unique_ptr<Flight>>& flights)
{
    const Options options = parse(QCoreApplication::arguments());
    if (!(options.speed > 0) || options.rounds < 1) { // a flight at no speed never ends
        std::fprintf(stderr, "the speed must be above 0 and the rounds at least 1\n");
        return 2;
    }
    const FlightPlan plan = planFlight(options.speed);
    const bool onX = QGuiApplication::platformName() == "xcb";

    if (options.only.isEmpty() || options.only == "form1")
        flights.push_back(std::make_unique<LauncherFlight>(options.speed));
    using enum ReferenceFlight::Kind;
    if (options.only.isEmpty() || options.only == "bare")
        flights.push_back(std::make_unique<ReferenceFlight>(options.speed, plain));
    if (options.only.isEmpty() || options.only == "opaque")
        flights.push_back(std::make_unique<ReferenceFlight>(options.speed, opaque));
    if (options.only.isEmpty() || options.only == "reading")
        flights.push_back(std::make_unique<ReferenceFlight>(options.speed, reading));
    if (options.only.isEmpty() || options.only == "window")
        flights.push_back(std::make_unique<WindowReferenceFlight>(options.speed));
    if (flights.empty()) {
        std::fprintf(stderr, "no flight is named %s\n", qPrintable(options.only));
        return 2;
    }

    // Side by side, in rows within the screen, so that no window covers another on the X server
    // and every window's pixels can be read there.
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    QPoint place(0, 0);
    for (const auto& flight : flights) {
        QWidget& window = flight->window();
        if (place.x() > 0 && place.x() + window.width() > screenWidth)
            place = QPoint(0, place.y() + window.height() + 40);
        window.move(place);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        place.rx() += window.width() + 20;
    }
    for (const auto& flight : flights) { // warm-up: fonts, caches, first paints
        flight->prepare();
        flight->fly();
    }
    for (const auto& flight : flights) {
        if (const auto* launcher = dynamic_cast<LauncherFlight*>(flight.get());
            launcher && !launcher->failures().isEmpty()) {
            std::fprintf(stderr, "the flight failed: %s\n", qPrintable(launcher->failures().join("; ")));
            return 1;
        }
        if (flight->rocketTop() != plan.finalTop) {
            std::fprintf(stderr, "%s left the rocket at %g, not %g\n", qPrintable(flight->name()),
                         double{flight->rocketTop()}, double{plan.finalTop});
            return 1;
        }
    }

    std::printf("platform %s, speed %g twips a step: %d steps a flight\n", qPrintable(QGuiApplication::platformName()),
                options.speed, plan.steps);
    if (!options.only.isEmpty()) {
        const double seconds = secondsOfFlights(*flights.front(), 1);
        std::printf("  %-16s %d steps in %.1f ms\n", qPrintable(flights.front()->name()), plan.steps, seconds * 1e3);
        return 0;
    }

    const std::unique_ptr<XWindowPixels> pixels = onX ? std::make_unique<XWindowPixels>() : nullptr;
    if (pixels && !pixels->isConnected()) {
        std::fprintf(stderr, "cannot open a connection of its own to the X server\n");
        return 1;
    }
    std::printf("census, one flight each:\n");
    for (const auto& flight : flights)
        printCensus(*flight, takeCensus(*flight, pixels.get()), plan.steps);

    // A B C D, A B C D, ...: the machine's load drifts alike for every flight.
    std::vector<std::vector<double>> rates(flights.size());
    std::vector<std::vector<double>> ratios(flights.size());
    const int flightsEach = flightsPerSample(plan);
    for (int round = 0; round < options.rounds; ++round) {
        std::vector<double> rate;
        rate.reserve(flights.size());
        for (const auto& flight : flights)
            rate.push_back(flightsEach * plan.steps / secondsOfFlights(*flight, flightsEach));
        for (std::size_t index = 0; index < flights.size(); ++index) {
            rates[index].push_back(rate[index]);
            ratios[index].push_back(rate.front() / rate[index]);
        }
    }
    std::printf("%d interleaved rounds of %d flights each (median, min, max):\n", options.rounds, flightsEach);
    for (std::size_t index = 0; index < flights.size(); ++index) {
        const Spread rate = spreadOf(rates[index]);
        std::printf("  %-16s %7.0f steps/s (%.0f to %.0f), %5.1f us a step", qPrintable(flights[index]->name()),
                    rate.median, rate.min, rate.max, 1e6 / rate.median);
        if (index > 0) {
            const Spread ratio = spreadOf(ratios[index]);
            std::printf("; Form1 / this: %.3fx (%.3f to %.3f)", ratio.median, ratio.min, ratio.max);
        }
        std::printf("\n");
    }
    if (options.idleSeconds > 0) {
        Flight& launcher = *flights.front();
        std::printf("%s left alone, its window active:\n", qPrintable(launcher.name()));
        printIdle("after a flight,", launcher.window(), options.idleSeconds);
        launcher.prepare();
        printIdle("after Start and a speed,", launcher.window(), options.idleSeconds);
        for (const auto& flight : flights) {
            if (dynamic_cast<WindowReferenceFlight*>(flight.get())) {
                std::printf("%s left alone, its window active:\n", qPrintable(flight->name()));
                flight->prepare();
                printIdle("with a speed typed,", flight->window(), options.idleSeconds);
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<Flight>> flights;
    const int status = benchmark(flights);
    // Returning from main can hang on Wayland as Qt disconnects, as it can for the launcher.
    endAtOnceWhereTakingWindowsDownIsUnsafe(status);
    return status;
}
