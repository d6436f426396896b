// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "accessibility/focused_text_events.h"
#include "form/host.h"
#include "reporting/failure.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#ifndef Q_OS_WIN
#include <xcb/xcb.h>
#endif

namespace {

constexpr std::array controls{
    ControlDefinition{"cmdGo", ControlKind::CommandButton, 0, 0, 1200, 375, "Go", enabled, 0},
    ControlDefinition{"txtValue", ControlKind::TextBox, 0, 600, 1200, 285, "", shown, 1},
    ControlDefinition{"imgPicture", ControlKind::Image, 1500, 0, 900, 900, "", shown, noTabIndex},
    ControlDefinition{"lblCount", ControlKind::Label, 0, 1200, 1200, 255, "Count", shown, 2},
    ControlDefinition{"txtCount", ControlKind::TextBox, 0, 1500, 1200, 285, "", shown, 3},
};
// A label names the count's box, and so every sentence about it.
constexpr std::array relations{ControlRelation{"lblCount", Relation::labels, "txtCount"}};
// Go says "Gone" as its procedure ends.
constexpr std::array announcements{Announcement{"cmdGo", Moment::procedureEnds, "Gone"}};
// The value's and the count's own sentences for one message; the host words the others.
constexpr std::array messages{
    ControlMessage{"txtValue", MessageKind::notANumber, "The value must be a number, not %1."},
    ControlMessage{"txtCount", MessageKind::notANumber, "Type a number into %1, not %2."}};
constexpr FormDefinition form{
    .name = "Test",
    .caption = "Test",
    .icon = "",
    .clientWidth = 3000,
    .clientHeight = 3000,
    .controls = controls,
    .stacking = {},
    .cancelButton = "",
    .relations = relations,
    .announcements = announcements,
    .messages = messages,
};

} // namespace

class HostTest : public QObject
{
    Q_OBJECT

private slots:
    void nestedRunsStopAtTheLimit();
    void onlyTheOutermostRunIsAnnouncedAsItEnds();
    void settingADifferentTextRunsChangeBeforeItReturns();
    void textEventsReachScreenReadersOnlyFromTheFocusTheyWereToldOf();
    void messagesAreTheFormsOwnOrTheHosts_data();
    void messagesAreTheFormsOwnOrTheHosts();
    void picturesGoAsFarAsTheRangesEdge_data();
    void picturesGoAsFarAsTheRangesEdge();
    void messageDestroyedFromOutsideGivesTheBoxTheFocus();
    void boxHoldsCharactersAsAPersonSeesThem_data();
    void boxHoldsCharactersAsAPersonSeesThem();
};

void HostTest::nestedRunsStopAtTheLimit()
{
    Host host(form);
    QPushButton* go = host.window().findChild<QPushButton*>("cmdGo");
    int depth = 0;
    int deepest = 0;
    int runs = 0;
    bool stop = false;
    host.commandButton("cmdGo").onClick([&] {
        ++runs;
        deepest = std::max(deepest, ++depth);
        while (!stop)
            host.pumpEvents();
        --depth;
    });

    // Every click comes from inside the innermost run's pump; each has a timer of its own, since
    // Qt never fires a timer inside its own handler.
    int clicks = 0;
    std::function<void()> click = [&] {
        if (++clicks < 100)
            QTimer::singleShot(0, &host.window(), click);
        else
            stop = true;
        QTest::mouseClick(go, Qt::LeftButton);
    };
    QTimer::singleShot(0, &host.window(), click);
    QTest::mouseClick(go, Qt::LeftButton);

    QVERIFY(Host::maxNestedRuns >= 16);
    QCOMPARE(deepest, Host::maxNestedRuns);
    QCOMPARE(runs, Host::maxNestedRuns); // the clicks beyond the limit were dropped, not held back
}

void HostTest::onlyTheOutermostRunIsAnnouncedAsItEnds()
{
    Host host(form);
    QStringList heard;
    host.setAnnouncer([&](const QString& message) { heard << message; });
    QPushButton* go = host.window().findChild<QPushButton*>("cmdGo");
    int runs = 0;
    host.commandButton("cmdGo").onClick([&] {
        if (++runs == 1) {
            QTimer::singleShot(0, go, [go] { QTest::mouseClick(go, Qt::LeftButton); });
            while (runs == 1)
                host.pumpEvents();
        }
    });

    QTest::mouseClick(go, Qt::LeftButton);
    QCOMPARE(runs, 2);
    QCOMPARE(heard, QStringList({"Gone"}));
}

void HostTest::settingADifferentTextRunsChangeBeforeItReturns()
{
    Host host(form);
    TextBox value = host.textBox("txtValue");
    int changes = 0;
    value.onChange([&] { ++changes; });

    value.setText("0");
    QCOMPARE(changes, 1);
    value.setText("0");
    QCOMPARE(changes, 1);
    value.setText("");
    QCOMPARE(changes, 2);
}

void HostTest::messagesAreTheFormsOwnOrTheHosts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("report");
    // clang-format off
    QTest::newRow("the form's") << "txtValue" << "abc" << "The value must be a number, not \u201Cabc\u201D.";
    QTest::newRow("the host's") << "txtValue" << "" << "The box must hold a number, but none was entered.";
    // Named by its label's caption, which comes first.
    QTest::newRow("the form's, naming the box") << "txtCount" << "abc" << "Type a number into \u201CCount\u201D, not \u201Cabc\u201D.";
    QTest::newRow("the host's, naming the box") << "txtCount" << "" << "The box \u201CCount\u201D must hold a number, but none was entered.";
    // clang-format on
}

void HostTest::messagesAreTheFormsOwnOrTheHosts()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, report);
    Host host(form);
    QStringList reports;
    host.setFailureReporter([&](const QString& message) { reports << message; });
    const TextBox read = host.textBox(box.toStdString());
    host.commandButton("cmdGo").onClick([&] { textToDouble(read); });
    host.window().findChild<QLineEdit*>(box)->setText(text);
    QTest::mouseClick(host.window().findChild<QPushButton*>("cmdGo"), Qt::LeftButton);
    QCOMPARE(reports, QStringList{report});
}

void HostTest::picturesGoAsFarAsTheRangesEdge_data()
{
    QTest::addColumn<double>("top"); // twips
    QTest::addColumn<bool>("accepted");
    constexpr double edge = 1e8;
    QTest::newRow("the edge below") << edge << true;
    QTest::newRow("the edge above") << -edge << true;
    QTest::newRow("just beyond below") << std::nextafter(edge, 2 * edge) << false;
    QTest::newRow("just beyond above") << std::nextafter(-edge, -2 * edge) << false;
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << false;
}

void HostTest::picturesGoAsFarAsTheRangesEdge()
{
    QFETCH(double, top);
    QFETCH(bool, accepted);
    const Host host(form);
    Image picture = host.image("imgPicture");
    if (accepted) {
        picture.setTop(top);
        QCOMPARE(picture.top(), static_cast<float>(top));
    } else {
        QVERIFY_THROWS_EXCEPTION(Failure, picture.setTop(top));
        QCOMPARE(picture.top(), 0.0f);
    }
}

// Destroyed by another client, the message is gone as if dismissed: the box it concerns gets the
// focus, its text selected, ready to be typed over.
void HostTest::messageDestroyedFromOutsideGivesTheBoxTheFocus()
{
#ifdef Q_OS_WIN
    QSKIP("Windows' windows are the program's own to destroy");
#else
    Host host(form);
    host.show();
    host.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host.window()));
    const TextBox box = host.textBox("txtValue");
    host.commandButton("cmdGo").onClick([&] { textToDouble(box); });
    auto* value = host.window().findChild<QLineEdit*>("txtValue");
    value->setText("abc");
    auto* go = host.window().findChild<QPushButton*>("cmdGo");
    QTest::mouseClick(go, Qt::LeftButton);
    auto* message = host.window().findChild<QMessageBox*>();
    QVERIFY(message && message->isVisible());
    go->setFocus();

    // What the X server tells of it.
    xcb_destroy_notify_event_t destroyed{};
    destroyed.response_type = XCB_DESTROY_NOTIFY;
    destroyed.window = static_cast<xcb_window_t>(message->internalWinId());
    QVERIFY(destroyed.window != 0);
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &destroyed,
                                                            &result);
    QTRY_VERIFY(!host.window().findChild<QMessageBox*>());
    QCOMPARE(QApplication::focusWidget(), value);
    QCOMPARE(value->selectedText(), "abc");
#endif
}

void HostTest::boxHoldsCharactersAsAPersonSeesThem_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("refused");
    const int longest = TextBox::longestText;
    const QString rocket = QStringLiteral("\U0001F680"); // two UTF-16 units
    // clang-format off
    QTest::newRow("digits") << "1" << longest << false;
    QTest::newRow("one digit more") << "1" << longest + 1 << true;
    QTest::newRow("emoji") << rocket << longest << false;
    QTest::newRow("one emoji more") << rocket << longest + 1 << true;
    QTest::newRow("letters with an accent") << "e\u0301" << longest << false;
    // clang-format on
    // Characters of many units each, as many as of any other.
    const QString thirtyMarks = QString(15, u'\u0301') + QString(15, u'\u0323');
    for (const auto& [name, character] : {
             std::pair{
                 "families of four, 11 units each",
                 QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466")},
             {"families with skin tones, 19 units each",
              QStringLiteral("\U0001F468\U0001F3FB\u200D\U0001F469\U0001F3FC\u200D"
                             "\U0001F467\U0001F3FD\u200D\U0001F466\U0001F3FE")},
             {"flags, 4 units each", QStringLiteral("\U0001F1EB\U0001F1F7")},
             {"flags of a region, 14 units each",
              QStringLiteral("\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067"
                             "\U000E007F")},
             {"letters with three marks", QStringLiteral("e\u0323\u0302\u0301")},
             // As many as text in Unicode's stream-safe format gives one letter.
             {"letters with thirty marks", "a" + thirtyMarks},
         }) {
        QTest::addRow("%s", name) << character << longest << false;
        QTest::addRow("%s, one more", name) << character << longest + 1 << true;
    }
}

void HostTest::boxHoldsCharactersAsAPersonSeesThem()
{
    QFETCH(QString, character);
    QFETCH(int, count);
    QFETCH(bool, refused);
    Host host(form);
    QStringList reports;
    host.setFailureReporter([&](const QString& message) { reports << message; });
    auto* box = host.window().findChild<QLineEdit*>("txtValue");
    QApplication::clipboard()->setText(character.repeated(count));
    QTest::keySequence(box, QKeySequence::Paste);
    QCoreApplication::processEvents(); // the refusal is reported once the box has undone the edit
    QCOMPARE(box->text().size(), refused ? 0 : character.size() * count);
    QCOMPARE(reports.size(), refused ? 1 : 0);
}

// Qt tells screen readers of a box's selection before they hear of the focus moving there, and of
// a box's text after the focus has left it.
void HostTest::textEventsReachScreenReadersOnlyFromTheFocusTheyWereToldOf()
{
    Host host(form);
    host.show();
    host.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host.window()));
    auto* value = host.window().findChild<QLineEdit*>("txtValue");
    auto* go = host.window().findChild<QPushButton*>("cmdGo");

    using Heard = QList<std::pair<QObject*, QAccessible::Event>>;
    static Heard heard; // the handler is a plain function
    heard.clear();
    // Where the events go on to: a screen reader's bridge, here a list.
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        heard.append({event->object(), event->type()});
    });
    passTextEventsOfTheFocusOnly();
    passTextEventsOfTheFocusOnly(); // installed twice, each event still goes on once
    // Qt 6.4 hands a handler events only while a screen reader listens: here they are handed on.
    const QAccessible::UpdateHandler filter = QAccessible::installUpdateHandler(nullptr);
    const auto tell = [filter](auto&& event) { filter(&event); };

    value->setFocus();
    tell(QAccessibleTextSelectionEvent(value, 0, 1)); // before the focus move is told
    tell(QAccessibleEvent(value, QAccessible::Focus));
    tell(QAccessibleTextSelectionEvent(value, 0, 1));
    tell(QAccessibleTextCursorEvent(value, 1));
    tell(QAccessibleTextInsertEvent(value, 1, "5"));
    tell(QAccessibleTextUpdateEvent(value, 0, "15", "15")); // no change
    tell(QAccessibleTextUpdateEvent(value, 0, "15", "0"));
    go->setFocus();
    tell(QAccessibleTextRemoveEvent(value, 0, "0")); // the focus has left, not yet told
    tell(QAccessibleEvent(go, QAccessible::Focus));
    tell(QAccessibleTextCursorEvent(value, 0));
    tell(QAccessibleEvent(value, QAccessible::NameChanged)); // no text event: always passed on

    const Heard expected{
        {value, QAccessible::Focus},          {value, QAccessible::TextSelectionChanged},
        {value, QAccessible::TextCaretMoved}, {value, QAccessible::TextInserted},
        {value, QAccessible::TextUpdated},    {go, QAccessible::Focus},
        {value, QAccessible::NameChanged}};
    QCOMPARE(heard, expected);
}

QTEST_MAIN(HostTest)
#include "test_host.moc"
