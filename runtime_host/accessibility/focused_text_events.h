// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Passes Qt's accessibility events on to screen readers, except the text, caret and selection
// events of a control that screen readers have not been told has the focus, or that no longer has
// it. A screen reader takes such an event of a control that has the focus by the time it reads the
// event as the focus having moved there, silently: Qt tells of a box's new text or selection before
// the focus move that follows, so a procedure that sets a box's text and then gives it the focus,
// or a box that selects its text as it gains the focus, would have the focus move never spoken.
// The screen reader reads the text afresh once it hears of the focus. Installing it again changes
// nothing.
void passTextEventsOfTheFocusOnly();
