// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "flight.h"
#include "form/host.h"
#include "form1.h"

#include <QStringList>

// The launcher's own window and procedures, driven as a user drives them: Start, a speed typed,
// Launch.
class LauncherFlight : public Flight
{
public:
    explicit LauncherFlight(double speed);

    QString name() const override { return QStringLiteral("Form1"); }
    QWidget& window() override { return host.window(); }
    QWidget& rocket() override;
    void prepare() override;
    void fly() override;
    float rocketTop() const override { return host.image("imgRocket").top(); }

    const QStringList& failures() const { return reports; }

private:
    template <typename Widget> Widget& control(const char* name) const;

    Host host;
    Form1 form1;
    QString speedText;
    QStringList reports;
};
