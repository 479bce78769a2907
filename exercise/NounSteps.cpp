// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four questions about a noun, always in this order: kind, animacy,
// gender, number; after the number the red mark moves on. What an answer
// means is the exercise model's; these handlers show it.

#include "exercise/FormB.h"

#include "exercise/Modulo1.h"
#include "services/Audio.h"
#include "services/ColourButton.h"
#include "services/CueNames.h"
#include "services/Platform.h"

using ExerciseModel::Outcome;
using ExerciseModel::Step;
using ExerciseModel::WordEnd;

void FormB::art_Click(int index)
{
    nounStep(Step::nounKind, index);
}

void FormB::Masfem_Click(int index)
{
    nounStep(Step::animacy, index);
}

void FormB::Singplu_Click(int index)
{
    nounStep(Step::gender, index);
}

void FormB::xy_Click(int index)
{
    nounStep(Step::number, index);
}

void FormB::nounStep(Step step, int index)
{
    const HandlerGate::Pass pass = m_gate.enter();
    if (!pass)
        return;
    const Outcome outcome = ExerciseModel::answer(m_state, step, index);
    if (!outcome.accepted)
        return;
    m_state.risposta = index;
    if (!outcome.right) {
        wrongAnswer(outcome);
        restoreFocus();
        return;
    }
    const auto buttons = buttonsOf(step);
    m_platform.audio.suonaesatto(cue::esatto);
    flash(outcome.feedback);
    aggiornastatistiche();
    for (ColourButton *button : buttons)
        button->hide();
    for (ColourButton *button : buttonsOf(outcome.next))
        button->show();
    m_state.soluzione = outcome.soluzione.value_or(m_state.soluzione);
    showConfirmation(outcome, buttons[static_cast<std::size_t>(index - 1)]);
    if (outcome.wordEnd != WordEnd::none) {
        updateWordTime();
        finishWord(outcome);
    }
    restoreFocus();
}

// The move after a word's last answer: to the next word, or after a noun in
// nouns-only mode to the next noun, or to the end of the sentence.
void FormB::finishWord(const Outcome &outcome)
{
    if (outcome.recolourWords) {
        for (int i = 1; i <= bankPositions; ++i)
            colourWord(i, palette().color(QPalette::ButtonText));
    }
    m_state.posizione = outcome.posizione;
    if (outcome.wordEnd == WordEnd::sentenceDone)
        frasecompletata();
    else
        prossimaparola();
}
