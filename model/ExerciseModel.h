// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/Codes.h"
#include "model/AnswerGroups.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct Modulo1;

// The steps of the exercise apart from any widget: from the shared state, the
// step on screen and the pressed button, what the answer means and what the
// screen must do with it. The handlers of FormB apply the outcome.
namespace ExerciseModel {

// The noun steps, in the order they are asked.
constexpr std::array<Step, 4> nounSteps{Step::nounKind, Step::animacy, Step::gender, Step::number};

// The codes of the first step's buttons, Com10 and Com11.
constexpr std::array<int, 2> variabilityCodes{Risposta::ParteVariabile, Risposta::ParteInvariabile};

// What a finished word leads to.
enum class WordEnd
{
    none,         // the word has further steps
    nextWord,     // the word at `posizione` becomes the one to classify
    sentenceDone, // nothing is left to classify in the sentence
};

// What a screen reader or a reading voice must be told once a step has been
// shown: what is new on screen. The question asked now is the offered
// group's.
struct News
{
    QStringList sentence;  // a new sentence: the 22 word labels' texts; empty: none
    int word = 0;          // the position, 1 to 22, of the word newly marked red; 0: none
    QString wordText;      // that word as its label shows it, blanks trimmed
    QString confirmed;     // the answer just confirmed, as its summary label shows it; empty: none
    QString confirmedSaid; // the same in full words, as a voice says it
    QString topic;         // the question it answered ("Genere")
};

struct Outcome
{
    bool accepted = false; // false: the index names no button of the step, and nothing happens
    bool right = false;
    QString feedback;                      // the text of the feedback second
    int errorSlot = -1;                    // errorivoce slot a wrong answer charges
    const AnswerGroup *answered = nullptr; // the group of the pressed button
    Step next = Step::waiting;
    // The group of buttons offered afterwards; none when only VIA is.
    const AnswerGroup *offered = nullptr;
    // The first step's right answer shows the next group and the word's time
    // before the answer is counted, its summary after; every other answer
    // is counted first and shown after.
    bool countLast = false;
    int summary = 0;               // display label a right answer writes, 0 none; its text is news.confirmed
    std::optional<int> soluzione;  // the code the next step expects, where this step sets it
    std::optional<int> tipoerrore; // the slot the noun steps charge, where this step sets it
    WordEnd wordEnd = WordEnd::none;
    int posizione = 0;          // after a finished word: the position the sentence is at
    bool recolourWords = false; // nouns only: every word takes the text colour before the next noun turns red
    News news;
};

// The answer `pressed` in `step`: for the first step the button's code (10 or
// 11), for the others its index in the step's group, from 1.
Outcome answer(const Modulo1 &state, Step step, int pressed);

// The sentence state.numfrase has just been drawn: its words, and the first
// word to classify (in nouns-only mode the first noun) with the code the
// first step expects.
Outcome newSentence(const Modulo1 &state);

} // namespace ExerciseModel
