// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QColor;
class QPainter;
class QRect;

// The mark of the control that has the keyboard focus: a thick dark outline
// inside its border, with a thin light edge within it (light with a dark edge
// on the darkest faces), so that it shows on every face. As desktops do, it stays hidden until
// the pupil first presses a key; from then on the focused control wears it.
namespace FocusMark {

// Starts listening for the first key press, once for the application.
void watchKeyboard();
bool shown();
// The part of a control's rectangle inside the mark: a caption laid out
// there is never covered by it.
QRect room(const QRect &area);
// Draws the mark inside `area`, the rectangle of a control of this face.
void paint(QPainter &painter, const QRect &area, const QColor &face);

} // namespace FocusMark
