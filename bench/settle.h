// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QTest>

// Lets pending painting, and the X server's answers to it, go through before anything is measured.
inline void settle()
{
    QTest::qWait(30);
    QCoreApplication::processEvents();
}
