// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "bare_form.h"
#include "flight.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <optional>

// The same flight in bare Qt: one label holding the picture, move() and processEvents() a step.
class ReferenceFlight : public Flight
{
public:
    enum class Kind {
        plain,
        // An opaque picture lets Qt move its pixels on the screen instead of repainting what lay
        // beneath it.
        opaque,
        // Opaque, and a step's whole work as the launcher does it: the speed read from a text
        // box's text and converted in the user's locale, at every step.
        reading,
    };

    ReferenceFlight(double speed, Kind kind);

    QString name() const override;
    QWidget& window() override { return frame; }
    QWidget& rocket() override { return *picture; }
    void prepare() override;
    void fly() override;
    float rocketTop() const override { return top; }

private:
    std::optional<double> stepSpeed() const;

    const double speed;
    const Kind kind;
    QWidget frame;
    QLabel* picture;    // owned by frame
    QLineEdit speedBox; // never shown: the window holds the picture alone
    float top = launchPosition;
};

// The launcher's whole window in bare Qt, flown as the launcher flies: the speed box's text read
// and converted, the picture moved, events pumped, at every step. What is left between it and
// the launcher is the cost of the layer.
class WindowReferenceFlight : public Flight
{
public:
    explicit WindowReferenceFlight(double speed);

    QString name() const override { return QStringLiteral("bare Qt, window"); }
    QWidget& window() override { return form.window; }
    QWidget& rocket() override { return *form.rocket; }
    void prepare() override;
    void fly() override;
    float rocketTop() const override { return top; }

private:
    const double speed;
    BareForm form;
    float top = launchPosition;
};
