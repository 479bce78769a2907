// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The first two questions about every word: variable or invariable part of
// speech (Com10, Com11), then the part of speech itself (Com 1 to 9). What an
// answer means is the exercise model's; these handlers show it.

#include "exercise/FormB.h"

#include "exercise/ExerciseRules.h"
#include "exercise/Modulo1.h"
#include "exercise/ScreenReader.h"
#include "services/Audio.h"
#include "services/CaptionLabel.h"
#include "services/Clock.h"
#include "services/ColourButton.h"
#include "services/CueNames.h"
#include "services/Platform.h"

using ExerciseModel::Outcome;
using ExerciseModel::Step;

namespace {

const QColor errorPink(0xFFC0C0);
const QColor greenAfterError(0xC0FFC0);

} // namespace

void FormB::Com10_Click()
{
    variabilityStep(Risposta::ParteVariabile);
}

void FormB::Com11_Click()
{
    variabilityStep(Risposta::ParteInvariabile);
}

void FormB::variabilityStep(int code)
{
    const HandlerGate::Pass pass = m_gate.enter();
    if (!pass)
        return;
    const Outcome outcome = ExerciseModel::answer(m_state, Step::variability, code);
    if (!outcome.accepted)
        return;
    azzerapulsanti();
    m_state.risposta = code;
    if (outcome.right) {
        ColourButton *pressed = Com[static_cast<std::size_t>(code)];
        m_platform.audio.suonaesatto(cue::esatto);
        flash(outcome.feedback);
        pressed->setEnabled(false);
        pressed->hide();
        for (int other : ExerciseModel::variabilityCodes) {
            if (other != code)
                Com[static_cast<std::size_t>(other)]->hide();
        }
        showPartsOfSpeech(outcome.firstPart, outcome.lastPart);
        updateWordTime();
        aggiornastatistiche();
        showConfirmation(outcome, pressed);
    } else {
        wrongAnswer(outcome);
        showPartsOfSpeech(outcome.firstPart, outcome.lastPart);
    }
    restoreFocus();
}

void FormB::com_Click(int index)
{
    const HandlerGate::Pass pass = m_gate.enter();
    if (!pass)
        return;
    const Outcome outcome = ExerciseModel::answer(m_state, Step::partOfSpeech, index);
    if (!outcome.accepted)
        return;
    m_state.risposta = index;
    if (!outcome.right) {
        wrongAnswer(outcome);
        restoreFocus();
        return;
    }
    ColourButton *pressed = Com[static_cast<std::size_t>(index)];
    m_platform.audio.suonaesatto(cue::esatto);
    flash(outcome.feedback);
    aggiornastatistiche();
    if (outcome.next == Step::nounKind) {
        for (ColourButton *button : buttonsOf(Step::nounKind))
            button->show();
        showPartsOfSpeech(outcome.firstPart, outcome.lastPart);
        m_state.tipoerrore = outcome.tipoerrore.value_or(m_state.tipoerrore);
        showConfirmation(outcome, pressed);
        m_state.soluzione = outcome.soluzione.value_or(m_state.soluzione);
    } else {
        showConfirmation(outcome, pressed);
        updateWordTime();
        finishWord(outcome);
    }
    restoreFocus();
}

// A wrong answer, the same at every step: the pink second, then the pale
// green background that stays, the charge and the count. The question stays.
void FormB::wrongAnswer(const Outcome &outcome)
{
    setBackground(errorPink);
    m_platform.audio.suona(cue::sbagliato1);
    flash(outcome.feedback);
    setBackground(greenAfterError);
    if (outcome.errorSlot >= 0 && outcome.errorSlot < static_cast<int>(m_state.errorivoce.size()))
        m_state.errorivoce[static_cast<std::size_t>(outcome.errorSlot)].add();
    m_state.errori.add();
    aggiornastatistiche();
}

// The summary label of a right answer takes its text in the pressed button's
// colour.
void FormB::showConfirmation(const Outcome &outcome, const ColourButton *pressed)
{
    QLabel *summary = display[static_cast<std::size_t>(outcome.summary)];
    summary->setText(outcome.summaryText);
    QPalette pal = summary->palette();
    pal.setColor(QPalette::Window, pressed->face());
    summary->setPalette(pal);
    summary->show();
    ScreenReader::describeConfirmation(summary, outcome.summary);
}

void FormB::updateWordTime()
{
    MOSTRATEMPO->setText(
        QString::number(ExerciseRules::elapsedSeconds(m_state.iniziotempo, m_platform.clock.seconds())));
}
