// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

// The text as it can stand quoted in a message, in the quotation marks of the user's language:
// control characters made visible, marks that show nothing named, and cut short.
QString quotedForMessage(QStringView text);
