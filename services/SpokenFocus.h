// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;
class QString;
class QWidget;

// A screen reader of the Linux desktop speaks the control that takes the
// keyboard focus, with its accessible description, and says nothing when the
// focus stays where it is or when a label's text changes. What a pupil must
// hear therefore rides on a move of the focus.
namespace SpokenFocus {

// Holds the focus on place, a label showing what happens now (the feedback),
// which the screen reader reads at once. Its name is always the text it shows:
// once the text is cleared there is nothing left to read, whichever window is
// active. Controls disabled or hidden meanwhile leave the focus alone instead
// of passing it along the tab chain.
void park(QLabel *place);

// Gives target the focus with text as its description: the screen reader says
// the control, then the text. The description goes when the focus leaves, so
// that coming back by Tab does not repeat news. Nothing is spoken if target
// has the focus already.
void give(QWidget *target, const QString &text);

// Describes target with text ahead of give(target, text), while another
// control holds the focus: the screen reader works through the change then,
// and has nothing left to ask about target when the focus arrives. The
// description goes when the focus leaves target, as give()'s does; one told
// ahead for a control that the focus does not reach is the caller's to take
// back (with an empty text).
void describeAhead(QWidget *target, const QString &text);

// Says text for target, which has the focus. A screen reader says nothing
// when the focused control changes its name or description (Qt hands it the
// change without the new text), nor when the focus leaves and comes straight
// back: so the label through takes the focus, named text, and holds it for
// target. The pupil's next key gives target the focus back and acts on it.
void tell(QWidget *target, QLabel *through, const QString &text);

// Takes back text, told through the label, once it is no longer true: if the
// label still says it, it is named by what it shows again. The pupil's next
// key still goes to the control it holds the focus for.
void untell(QLabel *through, const QString &text);

} // namespace SpokenFocus
