// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "flight_bounds.h"

#include <QString>

#include <cmath>

class QWidget;

// One way of flying the rocket from its launch position until its top has passed the limit.
class Flight
{
public:
    virtual ~Flight() = default;

    virtual QString name() const = 0;
    virtual QWidget& window() = 0;
    virtual QWidget& rocket() = 0;

    // Puts the rocket on its launch position with the speed set, and lets everything settle.
    virtual void prepare() = 0;
    // Returns once the flight has ended.
    virtual void fly() = 0;
    virtual float rocketTop() const = 0;
};

// The launcher's rounding of a top in twips to the pixel row it is drawn at.
inline int pixelTopOf(float twips)
{
    return static_cast<int>(std::lround(twips / 15));
}

// How many steps a flight at the speed takes, and where it leaves the rocket: the launcher's
// arithmetic, a double step narrowed to a float top.
struct FlightPlan
{
    int steps = 0;
    float finalTop = launchPosition;
};

inline FlightPlan planFlight(double speed)
{
    FlightPlan plan;
    do {
        plan.finalTop = static_cast<float>(double{plan.finalTop} - speed);
        ++plan.steps;
    } while (plan.finalTop >= topLimit);
    return plan;
}
