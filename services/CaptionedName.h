// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;
class QString;

// What a screen reader reads as a label's name, kept in step with its text.
namespace CaptionedName {

// A label that shows a bare number ("6") is read, in its name and in flat
// review, as what the number counts ("risposte 6"): from now on the label's
// accessible name is pattern with %1 replaced by its current text in words
// ("domanda n° 11" is said "domanda numero 11", a counter's "_" before the
// first answer "0"). It follows every change of the text, which stays as it
// is on screen. A pattern without %1 is the name whatever the text: an empty
// one keeps a sign that its neighbour already says ("%") from being read.
void nameAs(QLabel *label, const QString &pattern);

} // namespace CaptionedName
