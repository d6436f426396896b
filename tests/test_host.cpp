// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "accessibility/focused_text_events.h"
#include "form/host.h"

#include <QAccessible>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>

namespace {

constexpr std::array controls{
    ControlDefinition{"cmdGo", ControlKind::CommandButton, 0, 0, 1200, 375, "Go", enabled, 0},
    ControlDefinition{"txtValue", ControlKind::TextBox, 0, 600, 1200, 285, "", shown, 1},
};
// Go says "Gone" as its procedure ends.
constexpr std::array announcements{Announcement{"cmdGo", Moment::procedureEnds, "Gone"}};
constexpr FormDefinition form{
    .name = "Test",
    .caption = "Test",
    .icon = "",
    .clientWidth = 3000,
    .clientHeight = 3000,
    .controls = controls,
    .stacking = {},
    .cancelButton = "",
    .announcements = announcements,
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
            QTimer::singleShot(0, click);
        else
            stop = true;
        QTest::mouseClick(go, Qt::LeftButton);
    };
    QTimer::singleShot(0, click);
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
            QTimer::singleShot(0, [go] { QTest::mouseClick(go, Qt::LeftButton); });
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
