// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;
class QString;
class QWidget;

// What the exercise screen tells a screen reader beyond the captions, which
// Qt already gives as the controls' accessible names. The news of a step (a
// new sentence, the answer confirmed, the next word to classify) is gathered
// while a handler runs and said with the control that takes the focus next,
// followed by the question its group of buttons asks.
namespace ScreenReader {

// The red word says that it is the word to classify; the others say nothing.
// A word newly marked is news.
void markWordToClassify(QWidget *word, bool toClassify);

// Summary label k (1 to 6) says what its caption answers: "Genere: Femminile".
// The confirmed answer is news.
void describeConfirmation(QLabel *summary, int k);

// The sentence now on the exercise screen (its labels Lbmostra1..22) is news.
void newSentence(QWidget *screen);

// Announces the label's current text (the feedback word) as an alert.
void announce(QLabel *label);

// Gives the focus to button and says the news gathered since the last call,
// then the question the button's group asks: "Comune, proprio o collettivo?".
// A button alone (VIA) says the screen's notice instead.
void giveFocus(QWidget *button);

// What giveFocus would say with button; the news stays.
QString announcement(const QWidget *button);

} // namespace ScreenReader
