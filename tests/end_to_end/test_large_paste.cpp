// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "flight_script.h"
#include "launcher_screen.h"
#include "state_wait.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <memory>

using namespace std::chrono_literals;

namespace {

// How the program answers, watched over an X connection of the test's own: a window manager's
// ping (_NET_WM_PING), which the program's event loop answers once it has handled every event
// that came before it, input included.
class Pinger
{
public:
    explicit Pinger(const QString& window)
        : connection(xcb_connect(nullptr, nullptr), &xcb_disconnect), window(window.toUInt())
    {
        root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
        // The answer goes to the root, to those who listen there for structure events.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection.get(), root, XCB_CW_EVENT_MASK, &mask);
        protocols = atom("WM_PROTOCOLS");
        ping = atom("_NET_WM_PING");
    }

    // Pings and waits for the answer; how long it took, or none within the time given.
    std::optional<std::chrono::milliseconds> roundTrip(std::chrono::milliseconds within)
    {
        QElapsedTimer sincePing;
        sincePing.start();
        const uint32_t serial = ++pings;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols;
        message.data.data32[0] = ping;
        message.data.data32[1] = serial; // stands for the time stamp, which comes back unchanged
        message.data.data32[2] = window;
        xcb_send_event(connection.get(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection.get());
        while (sincePing.elapsed() < within.count()) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
                xcb_poll_for_event(connection.get()), &std::free);
            if (!event) {
                QTest::qSleep(1);
                continue;
            }
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                answer->data.data32[0] == ping && answer->data.data32[1] == serial)
                return std::chrono::milliseconds(sincePing.elapsed());
        }
        return std::nullopt;
    }

private:
    xcb_atom_t atom(const char* name) const
    {
        const auto length = static_cast<uint16_t>(std::strlen(name));
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection.get(),
                                  xcb_intern_atom(connection.get(), 0, length, name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection;
    xcb_window_t window;
    xcb_window_t root = 0;
    xcb_atom_t protocols = 0;
    xcb_atom_t ping = 0;
    uint32_t pings = 0;
};

// Whether a window shows text: more than one colour in it. Its words are the widget tests' to
// check.
bool showsText(const QImage& window)
{
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            if (window.pixel(x, y) != window.pixel(0, 0))
                return true;
    return false;
}

constexpr qint64 megabyte = 1 << 20;

// The compiler says whether the build has AddressSanitizer, whichever way its flags came (the
// project's own option or a builder's CMAKE_CXX_FLAGS): this test is compiled with the program's.
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed memory back (its quarantine, 256 MB) and maps shadow memory for what
// it hands out: some hundreds of megabytes more, whatever the size of the paste (up to 327 MB seen
// for one megabyte on two cores).
constexpr qint64 sanitizersMemory = 384 * megabyte;
#else
constexpr qint64 sanitizersMemory = 0;
#endif

} // namespace

class LargePasteTest : public QObject
{
    Q_OBJECT

private slots:
    void pasteIsRefusedAndTheWindowAnswers_data();
    void pasteIsRefusedAndTheWindowAnswers();
};

void LargePasteTest::pasteIsRefusedAndTheWindowAnswers_data()
{
    QTest::addColumn<int>("megabytes");
    QTest::addColumn<bool>("duringAFlight");
    QTest::addColumn<bool>("byTheMiddleButton"); // the X selection; else the clipboard's keys
    for (const int megabytes : {1, 5, 50}) {
        QTest::addRow("%d MB before a flight", megabytes) << megabytes << false << false;
        QTest::addRow("%d MB during a flight", megabytes) << megabytes << true << false;
    }
    for (const int megabytes : {1, 50})
        QTest::addRow("%d MB by the middle button", megabytes) << megabytes << false << true;
}

// Digits that make a good speed, 15, as long as asked: pasted whole, the box refuses them, says
// so, and goes on answering at once; memory stays within a few times the text's size.
void LargePasteTest::pasteIsRefusedAndTheWindowAnswers()
{
    QFETCH(int, megabytes);
    QFETCH(bool, duringAFlight);
    QFETCH(bool, byTheMiddleButton);
    RunningProgram program(ROCKET_LAUNCHER, {"LC_ALL=en_US.UTF-8"});
    QVERIFY(program.hasWindow());
    Pinger pinger(program.formWindow());
    QVERIFY(startShowsTheSpeedEntry(program));
    if (duringAFlight) {
        program.click(launchButton); // at speed 0, until a speed is typed
        program.click(speedBox.center());
    }
    const qint64 memoryBefore = program.peakMemoryBytes();

    const qint64 size = megabytes * megabyte;
    const QString pasted = QString(size - 2, u'0') + "15";
    QVERIFY(byTheMiddleButton ? program.pasteSelection(pasted, speedBox.center())
                              : program.paste(pasted));
    QElapsedTimer sincePaste;
    sincePaste.start();
    const bool answered = pinger.roundTrip(120s).has_value();
    const qint64 handled = sincePaste.elapsed();
    // Told in a tip beside the box; nothing to dismiss, and the keys typed next go to the box.
    std::optional<QString> tip;
    const bool saysWhy =
        QTest::qWaitFor([&] { return (tip = program.otherWindow()).has_value(); }, stateWaitMs) &&
        QTest::qWaitFor([&] { return showsText(RunningProgram::screenshotOf(*tip)); }, stateWaitMs);

    // Each key, typed over the "0" the box still holds and has selected (the middle button's press
    // put the caret where it clicked: refused, the box is as it was before), then answered: timed
    // from when xdotool has sent it, as the program's answer alone; xdotool's own start is slow on
    // a loaded machine.
    std::chrono::milliseconds slowestAnswer{0};
    const QString speed = duringAFlight ? "100" : "-100";
    for (const QChar key : speed) {
        program.key(key == u'-' ? "minus" : QString(key));
        QElapsedTimer sinceKey;
        sinceKey.start();
        const bool keyAnswered = pinger.roundTrip(60s).has_value();
        slowestAnswer = std::max(
            slowestAnswer, std::chrono::milliseconds(keyAnswered ? sinceKey.elapsed() : 60000));
    }
    if (!duringAFlight)
        program.click(launchButton);
    // Up and out, or down and out: typed after the "0", "-100" would have been no number.
    const bool flies =
        QTest::qWaitFor([&] { return rocketColumnIsEmpty(program.screenshot()); }, stateWaitMs);
    const qint64 memoryPeak = program.peakMemoryBytes();

    program.click(quitButton);
    QElapsedTimer sinceQuit;
    sinceQuit.start();
    const std::optional<int> exitCode = program.exitCode(60s);
    const qint64 quit = sinceQuit.elapsed();

    qInfo("%d MB %s%s: handled in %lld ms, slowest answer to a key %lld ms, peak memory %lld MB "
          "(%lld MB before the paste), Quit %lld ms",
          megabytes, duringAFlight ? "during a flight" : "before a flight",
          byTheMiddleButton ? ", by the middle button" : "", handled,
          static_cast<long long>(slowestAnswer.count()), memoryPeak / megabyte,
          memoryBefore / megabyte, quit);
    QVERIFY(memoryBefore > 0 && memoryPeak > 0);
    QVERIFY(answered);
    QVERIFY2(tip, "nothing said the paste was refused");
    QVERIFY2(saysWhy, "the tip is blank");
    QVERIFY2(slowestAnswer < std::chrono::milliseconds(atOnceMs), "a key was answered late");
    QVERIFY2(flies, "the typed speed did not fly the rocket out of the window");
    // The clipboard's text as it arrives, then as characters, twice its size; copies on the way.
    QVERIFY2(memoryPeak - memoryBefore < 6 * size + sanitizersMemory,
             "the paste took more memory than a few times its size");
    QCOMPARE(exitCode, 0);
    QVERIFY2(quit < atOnceMs, "Quit was not at once");
}

QTEST_MAIN(LargePasteTest)
#include "test_large_paste.moc"
