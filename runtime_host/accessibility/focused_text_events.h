// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Passes Qt's accessibility events on to screen readers, but a control's text, caret and
// selection events only once they were told it has the focus, and while it has it: Qt tells of a
// box's new text or selection before the focus move, which a screen reader would then not speak.
// A text replaced by itself is no change and is not told. Installing it again changes nothing.
void passTextEventsOfTheFocusOnly();
