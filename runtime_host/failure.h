// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <stdexcept>

// A fault found while a procedure runs. It is thrown where the fault is found and caught where the
// host calls the procedure, which then reports it; it must never cross Qt's event loop.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
};
