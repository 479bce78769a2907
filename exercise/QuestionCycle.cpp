// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question cycle: a sentence is drawn and shown, the red mark moves from
// word to word, a finished sentence is closed, and every answer passes through
// the feedback second and, at the end of a series, the grade screen.

#include "exercise/FormB.h"

#include "exercise/ScreenReader.h"
#include "model/ExerciseRules.h"
#include "results/Levels.h"
#include "results/classificaform.h"
#include "services/Audio.h"
#include "services/CaptionLabel.h"
#include "services/Clock.h"
#include "services/ColourButton.h"
#include "services/CueNames.h"
#include "services/Platform.h"
#include "services/RandomSource.h"
#include "services/SpokenFocus.h"
#include "state/Modulo1.h"

#include <QLoggingCategory>
#include <QTimer>

// What each answer's feedback told the pupil, for whoever follows a run in
// the log: a screen reader that comes late to the feedback label finds it
// blank, and only this says what it showed.
Q_LOGGING_CATEGORY(feedbackLog, "frasolino.feedback", QtWarningMsg)

namespace {

const QColor darkGreen(0x004000); // words not yet reached
const QColor red(0xFF0000);       // the word to classify
constexpr int maxAttempts = 10000;

} // namespace

void FormB::VIA_Click()
{
    if (!m_gate.counts(this))
        return;
    azzerapulsanti();
    m_platform.audio.suona(cue::rumorevia);
    if (!m_state.cronometro) {
        m_state.iniziotempo = m_platform.clock.seconds();
        m_state.inizioserie = m_state.iniziotempo;
    }
    m_state.cronometro = true;
    gratifica->setText(QString());
    showPartsOfSpeech(1, 0);
    for (int k : ExerciseModel::variabilityCodes) {
        Com[static_cast<std::size_t>(k)]->show();
        Com[static_cast<std::size_t>(k)]->setEnabled(true);
    }
    AVVISO->setText(QStringLiteral("Classifica la parte in rosso prima VARIABILE o INVARIABILE poi..."));
    drawSentence();
    showSentence();
    // Hidden once the new sentence has taken the focus from it: hiding the
    // focused VIA would hand the focus on along the tab chain, and taking the
    // focus off it first tells a screen reader that VIA has it once more,
    // which it would say before the sentence.
    VIA->hide();
}

// Draws a sentence not presented before. After the bank is exhausted the
// sentence drawn last is taken again.
void FormB::drawSentence()
{
    m_platform.random.seedFromClock();
    for (int attempts = 0;;) {
        m_state.numfrase = static_cast<int>(m_platform.random.uniform() * m_state.numerofrasi);
        if (m_state.frasiusate[m_state.numfrase] == 0)
            break;
        if (++attempts > maxAttempts) {
            AVVISO->setText(QStringLiteral("TUTTE LA FRASI SONO COMPLETATE"));
            // VIA is hidden by VIA_Click once the sentence is shown.
            m_platform.audio.suona(cue::conga);
            enablePartsOfSpeech(false);
            break;
        }
    }
    m_state.frasiusate[m_state.numfrase] = 1;
}

void FormB::showSentence()
{
    const ExerciseModel::Outcome shown = ExerciseModel::newSentence(m_state);
    Label1->setText(QStringLiteral("domanda n° ") + QString::number(m_state.numfrase));
    // The word labels stay on screen, the ones past the sentence's end with
    // no text: a label whose text is the same tells a screen reader nothing.
    for (int i = 1; i <= bankPositions; ++i) {
        colourWord(i, darkGreen);
        Lbmostra[i]->setText(shown.news.sentence[i - 1]);
    }
    m_state.posizione = shown.posizione;
    m_state.soluzione = *shown.soluzione;
    restoreFocus(&shown);
    colourWord(m_state.posizione, red);
    // Marked after the focus has moved, which says the word already: a screen
    // reader works through the red word's new description after the news.
    markWordToClassify(m_state.posizione, true);
    emit outcomeShown(shown);
}

void FormB::prossimaparola()
{
    showPartsOfSpeech(1, 0);
    for (int k : ExerciseModel::variabilityCodes) {
        Com[static_cast<std::size_t>(k)]->show();
        Com[static_cast<std::size_t>(k)]->setEnabled(true);
    }
    m_state.soluzione = ExerciseRules::categoryAt(m_state.bank, m_state.numfrase, m_state.posizione);
    colourWord(m_state.posizione, red);
    if (m_state.posizione > 1)
        colourWord(m_state.posizione - 1, palette().color(QPalette::ButtonText));
}

void FormB::frasecompletata()
{
    gratifica->setText(QStringLiteral("COMPLETATA"));
    AVVISO->setText(QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire."));
    m_platform.audio.suona(cue::premivia);
    showPartsOfSpeech(1, 0);
    VIA->show();
    if (screenReading())
        ScreenReader::announce(gratifica);
}

void FormB::azzerapulsanti()
{
    for (ExerciseModel::Step step : ExerciseModel::nounSteps) {
        for (ColourButton *button : buttonsOf(*ExerciseModel::groupOf(step)))
            button->hide();
    }
    for (int k : ExerciseModel::variabilityCodes)
        Com[static_cast<std::size_t>(k)]->show();
    for (std::size_t k = 1; k < display.size(); ++k)
        display[k]->hide();
}

// The feedback text stays painted for the whole second and no answer is taken
// meanwhile: the gate drops the pupil's input to every window, and Com 1 to
// 11 look disabled. They are greyed rather than disabled: the look is the
// same, and a screen reader is spared a state change on each of them, twice
// an answer, that it would work through before the next question. The second
// is a state of the screen, not a wait: the handler returns, the window
// paints the text and the greyed buttons, the clock ticks, and feedbackOver()
// carries on when the timer fires. A zero wait still lets what is already
// queued run first, as a longer one would.
// Every answer button is enabled again here, whatever it was before, greyed
// and behind the closed gate: the part-of-speech buttons disabled before the
// first answer of a run, and Com10 or Com11, disabled while hidden by the
// right first answer of a word. A screen reader works through those state
// changes after the feedback, while the second lasts, and not before the
// next question, as it would if they came when the second ends.
void FormB::flash(const QString &text)
{
    gratifica->setText(text);
    qCDebug(feedbackLog, "%s", qUtf8Printable(text));
    SpokenFocus::park(gratifica); // spoken now
    greyAnswerButtons(true);
    for (std::size_t i = 1; i < Com.size(); ++i)
        Com[i]->setEnabled(true);
    if (screenReading())
        ScreenReader::announce(gratifica);
    prepareOutcome(*m_road);
    m_gate.close();
    m_feedback.start(m_platform.feedbackWait);
}

// The end of flash: the text goes and the buttons look enabled again; then
// the answer is counted.
void FormB::feedbackOver()
{
    m_gate.open();
    gratifica->setText(QString());
    greyAnswerButtons(false);
    countAnswer();
}

void FormB::greyAnswerButtons(bool greyed)
{
    for (std::size_t i = 1; i < Com.size(); ++i)
        Com[i]->setGreyed(greyed);
}

// Opens the grade screen for the pupil and returns; the answer that ended the
// series goes on when the screen reports that it has closed.
void FormB::classifica(qint16 e)
{
    m_state.voto = gradeForWrongAnswers(e);
    m_grade = new classificaform(m_state, m_platform, this);
    connect(m_grade, &classificaform::finished, this, [this] {
        m_grade->deleteLater();
        m_grade = nullptr;
        finishAnswer(true);
    });
    m_grade->open();
}

void FormB::colourWord(int i, QColor colour)
{
    QPalette pal = Lbmostra[i]->palette();
    pal.setColor(QPalette::WindowText, colour);
    Lbmostra[i]->setPalette(pal);
}

// The word at posizione, red or about to turn red, says that it is the word
// to classify while one is (asking: the last word of a finished sentence
// stays red, with nothing left to classify); the others say nothing.
void FormB::markWordToClassify(int posizione, bool asking)
{
    if (!screenReading())
        return;
    for (int i = 1; i <= bankPositions; ++i)
        ScreenReader::markWordToClassify(Lbmostra[i], asking && i == posizione);
}

// Shows Com first .. last and hides the other part-of-speech buttons.
void FormB::showPartsOfSpeech(int first, int last)
{
    for (int i = 1; i <= Categoria::Ultima; ++i)
        Com[i]->setVisible(i >= first && i <= last);
}

void FormB::enablePartsOfSpeech(bool enabled)
{
    for (int i = 1; i <= Categoria::Ultima; ++i)
        Com[i]->setEnabled(enabled);
}
