// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <stdexcept>

class QWidget;

// A fault found while a procedure runs. It is thrown where the fault is found and caught where the
// host calls the procedure, which then reports it; it must never cross Qt's event loop.
//
// A failure may concern a control, as a text that is no number concerns the box it came from:
// once the report has been dismissed, that control gets the focus, so the person can mend it.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString& message, QWidget* concerns = nullptr)
        : std::runtime_error(message.toStdString()), concerned(concerns)
    {
    }

    QString message() const { return QString::fromStdString(what()); }
    QWidget* concerns() const { return concerned; }

private:
    QWidget* concerned;
};
