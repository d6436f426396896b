// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "launcher_flight.h"

#include "form1_definition.h"
#include "settle.h"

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
    QTest::keyClicks(&speedBox, speedText);
    settle();
}

void LauncherFlight::fly()
{
    QTest::mouseClick(&control<QPushButton>("cmdLaunch"), Qt::LeftButton);
}
