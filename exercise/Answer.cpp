// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The road of an answer, the same for every step: variable or invariable
// (Com10, Com11), the part of speech (Com 1 to 9), and a noun's kind,
// animacy, gender and number. What a press means is the exercise model's
// outcome; this is where the screen shows it, in the order of the steps.

#include "exercise/FormB.h"

#include "exercise/ScreenReader.h"
#include "model/ExerciseRules.h"
#include "results/classificaform.h"
#include "services/Audio.h"
#include "services/CaptionLabel.h"
#include "services/Clock.h"
#include "services/ColourButton.h"
#include "services/CueNames.h"
#include "services/Platform.h"
#include "state/Modulo1.h"

#include <utility>

using ExerciseModel::Outcome;
using ExerciseModel::Step;
using ExerciseModel::WordEnd;

namespace {

const QColor errorPink(0xFFC0C0);
const QColor greenAfterError(0xC0FFC0);

} // namespace

void FormB::Com10_Click()
{
    answer(Step::variability, Risposta::ParteVariabile);
}

void FormB::Com11_Click()
{
    answer(Step::variability, Risposta::ParteInvariabile);
}

void FormB::com_Click(int index)
{
    answer(Step::partOfSpeech, index);
}

void FormB::art_Click(int index)
{
    answer(Step::nounKind, index);
}

void FormB::Masfem_Click(int index)
{
    answer(Step::animacy, index);
}

void FormB::Singplu_Click(int index)
{
    answer(Step::gender, index);
}

void FormB::xy_Click(int index)
{
    answer(Step::number, index);
}

// Up to the feedback second: the cue, the pink background of a wrong
// answer, and the feedback text.
void FormB::answer(Step step, int code)
{
    if (!m_gate.counts(this))
        return;
    Outcome outcome = ExerciseModel::answer(m_state, step, code);
    if (!outcome.accepted)
        return;
    if (step == Step::variability)
        azzerapulsanti();
    m_state.risposta = code;
    if (outcome.right) {
        m_platform.audio.suonaesatto(cue::esatto);
    } else {
        setBackground(errorPink);
        m_platform.audio.suona(cue::sbagliato1);
    }
    const QString feedback = outcome.feedback;
    m_road = std::move(outcome);
    flash(feedback);
}

// After the feedback second: a wrong answer leaves the pale green background
// and is charged; the answer is counted, and unless that opened the grade
// screen, the rest is shown at once.
void FormB::countAnswer()
{
    const Outcome &outcome = *m_road;
    if (!outcome.right) {
        setBackground(greenAfterError);
        if (outcome.errorSlot >= 0 && outcome.errorSlot < static_cast<int>(m_state.errorivoce.size()))
            m_state.errorivoce[static_cast<std::size_t>(outcome.errorSlot)].add();
        m_state.errori.add();
    } else if (outcome.countLast) {
        offer(outcome);
    }
    aggiornastatistiche();
    if (!m_grade)
        finishAnswer(false);
}

void FormB::finishAnswer(bool countersShown)
{
    const Outcome outcome = *std::exchange(m_road, std::nullopt);
    if (!outcome.countLast)
        offer(outcome);
    if (outcome.right) {
        m_state.tipoerrore = outcome.tipoerrore.value_or(m_state.tipoerrore);
        m_state.soluzione = outcome.soluzione.value_or(m_state.soluzione);
        if (outcome.wordEnd != WordEnd::none)
            finishWord(outcome);
    }
    restoreFocus(&outcome);
    // What changes without a word for the pupil changes after the focus has
    // moved: a screen reader works through it after saying the news, not
    // before. So the counters and a finished word's time change, and the
    // summary label, written during the feedback second, shows the answer.
    if (!countersShown)
        showCounters();
    if (outcome.right && outcome.wordEnd != WordEnd::none)
        updateWordTime();
    if (outcome.right) {
        writeConfirmation(outcome);
        display[static_cast<std::size_t>(outcome.summary)]->show();
    }
    emit outcomeShown(outcome);
}

// What the outcome changes where the pupil neither sees nor hears it is
// changed during the feedback second, so that a screen reader works through
// those changes while the second lasts and not before the next question: the
// first step's right answer disables the pressed button (greyed, it looks
// disabled already; it is hidden when the second ends), the hidden summary
// label takes its text, the word labels say which one is to classify next,
// and the button that will take the focus says its news.
void FormB::prepareOutcome(const Outcome &outcome)
{
    if (outcome.countLast)
        answerButton(outcome.answered->step, m_state.risposta)->setEnabled(false);
    if (outcome.right && display[static_cast<std::size_t>(outcome.summary)]->isHidden())
        writeConfirmation(outcome);
    if (outcome.right && outcome.wordEnd != WordEnd::none)
        markWordToClassify(outcome.posizione, outcome.wordEnd != WordEnd::sentenceDone);
    if (screenReading())
        describeNextFocus(outcome);
}

// The group of buttons offered after the answer, and no other. The first
// step's right answer shows the word's time.
void FormB::offer(const Outcome &outcome)
{
    for (const ExerciseModel::AnswerGroup &group : ExerciseModel::answerGroups) {
        for (ColourButton *button : buttonsOf(group))
            button->setVisible(&group == outcome.offered);
    }
    if (outcome.countLast)
        updateWordTime();
}

// The summary label of a right answer takes its text in the pressed button's
// colour; the same text again changes nothing.
void FormB::writeConfirmation(const Outcome &outcome)
{
    const ColourButton *pressed = answerButton(outcome.answered->step, m_state.risposta);
    QLabel *summary = display[static_cast<std::size_t>(outcome.summary)];
    summary->setText(outcome.news.confirmed);
    QPalette pal = summary->palette();
    pal.setColor(QPalette::Window, pressed->face());
    summary->setPalette(pal);
    if (screenReading())
        ScreenReader::describeConfirmation(summary, outcome.news);
}

void FormB::updateWordTime()
{
    MOSTRATEMPO->setText(
        QString::number(ExerciseRules::elapsedSeconds(m_state.iniziotempo, m_platform.clock.seconds())));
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
