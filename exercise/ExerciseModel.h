// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/Codes.h"

#include <QString>

#include <array>
#include <optional>

struct Modulo1;

// The steps of the exercise apart from any widget: from the shared state, the
// step on screen and the pressed button, what the answer means and what the
// screen must do with it. The handlers of FormB apply the outcome.
namespace ExerciseModel {

// The steps of the screen, each with the answer buttons it offers.
enum class Step
{
    waiting,      // VIA only, before the first sentence
    variability,  // Com10 and Com11
    partOfSpeech, // Com 1 to 5 or Com 6 to 9
    nounKind,     // art 1 to 3
    animacy,      // Masfem 1 and 2
    gender,       // Singplu 1 and 2
    number,       // xy 1 and 2
    sentenceDone, // VIA only
};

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

struct Outcome
{
    bool accepted = false; // false: the index names no button of the step, and nothing happens
    bool right = false;
    QString feedback;   // the text of the feedback second
    int errorSlot = -1; // errorivoce slot a wrong answer charges
    Step next = Step::waiting;
    // The part-of-speech buttons offered afterwards, Com firstPart .. lastPart
    // (none when lastPart < firstPart); read where the step changes them.
    int firstPart = 1;
    int lastPart = 0;
    int summary = 0; // display label a right answer writes, 0 none
    QString summaryText;
    std::optional<int> soluzione;  // the code the next step expects, where this step sets it
    std::optional<int> tipoerrore; // the slot the noun steps charge, where this step sets it
    WordEnd wordEnd = WordEnd::none;
    int posizione = 0;          // after a finished word: the position the sentence is at
    bool recolourWords = false; // nouns only: every word takes the text colour before the next noun turns red
};

// The answer `pressed` in `step`: for the first step the button's code (10 or
// 11), for the others its index in the step's group, from 1.
Outcome answer(const Modulo1 &state, Step step, int pressed);

} // namespace ExerciseModel
