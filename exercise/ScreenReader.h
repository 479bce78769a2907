// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/ExerciseModel.h"

#include <functional>

class QLabel;
class QString;
class QWidget;

// What the exercise screen tells a screen reader beyond the captions, which
// Qt already gives as the controls' accessible names: the news of an outcome
// (a new sentence, the answer confirmed, the next word to classify) is said
// with the control that takes the focus next, followed by the question its
// group of buttons asks. The exercise screen calls these only while
// assistive technology is active.
namespace ScreenReader {

// The red word says that it is the word to classify; the others say nothing.
void markWordToClassify(QWidget *word, bool toClassify);

// The summary label says what its caption answers: "Genere: Femminile".
void describeConfirmation(QLabel *summary, const ExerciseModel::News &news);

// Announces the label's current text (the feedback word) as an alert.
void announce(QLabel *label);

// The question a group of answer buttons asks, in full words.
QString question(const ExerciseModel::AnswerGroup &group);

// What is said with the focus after an outcome: its news (the sentence with
// its elisions run on, the answer confirmed), the word being classified
// (wordToClassify(), or empty when none is), then asked (the question of the
// group offered, or the screen's notice when VIA alone is).
QString announcement(const ExerciseModel::News &news, const QString &word, const QString &asked);

// Gives the focus to button, which says the announcement.
void giveFocus(QWidget *button, const ExerciseModel::News &news, const QString &word, const QString &asked);

// Describes button, which takes the focus once the outcome is shown, with
// the announcement while the feedback holds the focus.
void describeAhead(QWidget *button, const ExerciseModel::News &news, const QString &word, const QString &asked);

// Whenever the focus arrives at button with no news to say (by Tab, by an
// arrow, back from another window), it says what it asks now, standing():
// "Parola da classificare: «dal». Articolo, nome, aggettivo, pronome o
// verbo?", which a screen reader's "where am I" also reads.
void askOnArrival(QWidget *button, std::function<QString()> standing);

} // namespace ScreenReader
