// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "launcher_flight.h"

#include "form1_definition.h"
#include "settle.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

LauncherFlight::LauncherFlight(double speed)
    : host(form1Definition()), form1(host), speedText(QLocale().toString(speed, 'g', 17))
{
    host.setFailureReporter([this](const QString& message) { reports << message; });
}

template <typename Widget> Widget& LauncherFlight::control(const char* name) const
{
    return *host.window().findChild<Widget*>(name);
}

QWidget& LauncherFlight::rocket()
{
    return control<QWidget>("imgRocket");
}

void LauncherFlight::prepare()
{
    QTest::mouseClick(&control<QPushButton>("cmdStart"), Qt::LeftButton);
    QLineEdit& speedBox = control<QLineEdit>("txtSpeed");
    speedBox.selectAll();
    // On Wayland QtTest's key events crash in Qt 6.4 where the seat has no keyboard (a headless
    // compositor's), and Qt tells nothing of the seat: there the speed goes in as a paste does.
    if (QGuiApplication::platformName().startsWith(u"wayland"))
        speedBox.insert(speedText);
    else
        QTest::keyClicks(&speedBox, speedText);
    settle();
}

void LauncherFlight::fly()
{
    QTest::mouseClick(&control<QPushButton>("cmdLaunch"), Qt::LeftButton);
}
