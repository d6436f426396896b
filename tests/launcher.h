// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "form/host.h"
#include "form1.h"
#include "form1_definition.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

// The launcher window as the program builds it, with failure reports and announcements collected
// instead of shown and spoken.
struct Launcher
{
    Host host{form1Definition()};
    Form1 form1{host};
    QStringList reports;
    QStringList announcements;

    Launcher()
    {
        host.setFailureReporter([this](const QString& message) { reports << message; });
        host.setAnnouncer([this](const QString& message) { announcements << message; });
        host.show();
    }

    QWidget& window() const { return host.window(); }

    template <typename Widget = QWidget> Widget* control(const char* name) const
    {
        return window().findChild<Widget*>(name);
    }

    QLabel* lblPrompt() const { return control<QLabel>("lblPrompt"); }
    QLineEdit* txtSpeed() const { return control<QLineEdit>("txtSpeed"); }
    QPushButton* cmdStart() const { return control<QPushButton>("cmdStart"); }
    QPushButton* cmdLaunch() const { return control<QPushButton>("cmdLaunch"); }
    QPushButton* cmdQuit() const { return control<QPushButton>("cmdQuit"); }
    QWidget* imgRocket() const { return control("imgRocket"); }
    float rocketTop() const { return host.image("imgRocket").top(); }

    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    void typeSpeed(const QString& speed) const
    {
        QLineEdit* box = txtSpeed();
        box->selectAll();
        if (speed.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, speed);
    }

    void pasteSpeed(const QString& speed) const
    {
        txtSpeed()->selectAll();
        QApplication::clipboard()->setText(speed);
        QTest::keySequence(txtSpeed(), QKeySequence::Paste);
    }

    // Tab until the control has the focus, as a person moves to it, however many lie between.
    static void tabTo(const QWidget* control)
    {
        for (std::size_t tabs = 0;
             QApplication::focusWidget() != control && tabs < form1Definition().controls.size();
             ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // Start, then a flight at the given speed; returns once the flight has ended.
    void fly(const QString& speed)
    {
        click(cmdStart());
        typeSpeed(speed);
        click(cmdLaunch());
    }

    // Runs the action from inside the event pump, once the procedure under way next lets events
    // in. Bound to the window: an action still waiting when the test ends never runs, so that a
    // slip fails its own test instead of a later one's.
    template <typename Action> void duringFlight(Action action, int afterMs = 0) const
    {
        QTimer::singleShot(afterMs, &window(), action);
    }
};

// Ends a flight that does not end by itself, so that a fault fails the test instead of hanging it.
// Patient: none of these tests is about time, and a busy machine runs a flight many times slower.
struct Watchdog
{
    QTimer timer;

    explicit Watchdog(Launcher& launcher, int ms = 120000)
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&launcher] {
            QTest::qFail("the flight did not end by itself", __FILE__, __LINE__);
            launcher.host.end();
        });
        timer.start(ms);
    }
};
