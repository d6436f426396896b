// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The launcher's window written by hand in plain Qt, with no host: the same controls, their texts
// and places read from the window's definition, the same stacking, tab order and Esc. What the
// layer is measured against when it is the same window.
struct BareForm
{
    QWidget window;
    QLabel* heading;
    QLineEdit* speed;
    QPushButton* start;
    QPushButton* launch;
    QPushButton* quit;
    QLabel* speedLabel;
    QLabel* rocket;

    BareForm();
};
