// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question cycle: a sentence is drawn and shown, the red mark moves from
// word to word, a finished sentence is closed, and every answer passes through
// the feedback second.

#include "exercise/FormB.h"

#include "exercise/ExerciseRules.h"
#include "exercise/Modulo1.h"
#include "exercise/ScreenReader.h"
#include "results/Levels.h"
#include "results/classificaform.h"
#include "services/Audio.h"
#include "services/CaptionLabel.h"
#include "services/Clock.h"
#include "services/ColourButton.h"
#include "services/CueNames.h"
#include "services/InputPause.h"
#include "services/Platform.h"
#include "services/RandomSource.h"
#include "services/SpokenFocus.h"

#include <QEventLoop>
#include <QTimer>

namespace {

const QColor darkGreen(0x004000); // words not yet reached
const QColor red(0xFF0000);       // the word to classify
constexpr int maxAttempts = 10000;

} // namespace

void FormB::VIA_Click()
{
    const HandlerGate::Pass pass = m_gate.enter();
    if (!pass)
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
    SpokenFocus::release(VIA); // hiding VIA would hand the focus on, unspoken
    VIA->hide();
    drawSentence();
    showSentence();
    restoreFocus();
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
            VIA->hide();
            m_platform.audio.suona(cue::conga);
            enablePartsOfSpeech(false);
            break;
        }
    }
    m_state.frasiusate[m_state.numfrase] = 1;
}

void FormB::showSentence()
{
    for (int i = 1; i <= bankPositions; ++i) {
        Lbmostra[i]->hide();
        colourWord(i, darkGreen);
    }
    Label1->setText(QStringLiteral("domanda n° ") + QString::number(m_state.numfrase));
    for (int i = 1; i <= bankPositions; ++i) {
        Lbmostra[i]->show();
        Lbmostra[i]->setText(m_state.bank.parola[m_state.numfrase][i].value_or(QString()));
    }
    m_state.posizione = 1;
    if (m_state.nounsOnly()) {
        // Every sentence of the bank holds a noun; the search stops at the
        // sentence's end all the same.
        m_state.posizione = ExerciseRules::nextNoun(m_state.bank, m_state.numfrase, 0).value_or(1);
    }
    m_state.soluzione = ExerciseRules::categoryAt(m_state.bank, m_state.numfrase, m_state.posizione);
    colourWord(m_state.posizione, red);
    ScreenReader::newSentence(this);
    QStringList words;
    for (int i = 1; i <= bankPositions; ++i)
        words << Lbmostra[i]->text();
    m_readAloud.newSentence(words, m_state.posizione);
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
    m_readAloud.wordMarked(m_state.posizione);
}

void FormB::frasecompletata()
{
    gratifica->setText(QStringLiteral("COMPLETATA"));
    AVVISO->setText(QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire."));
    m_platform.audio.suona(cue::premivia);
    showPartsOfSpeech(1, 0);
    VIA->show();
    // The last word stays red, but nothing is left to classify.
    for (int i = 1; i <= bankPositions; ++i)
        ScreenReader::markWordToClassify(Lbmostra[i], false);
    ScreenReader::announce(gratifica);
    m_readAloud.sentenceDone();
}

void FormB::azzerapulsanti()
{
    for (ExerciseModel::Step step : ExerciseModel::nounSteps) {
        for (ColourButton *button : buttonsOf(step))
            button->hide();
    }
    for (int k : ExerciseModel::variabilityCodes)
        Com[static_cast<std::size_t>(k)]->show();
    for (std::size_t k = 1; k < display.size(); ++k)
        display[k]->hide();
}

// The feedback text stays painted for the whole wait and no answer is taken
// meanwhile: the answer buttons are disabled, the pupil's input to every
// window is dropped (InputPause), and any press that still reaches a handler,
// such as a screen reader's action, finds the gate closed and is dropped. The
// wait is a timer in a nested event loop, so the window keeps painting and the
// clock ticking; a zero wait still lets what is already queued run first, as
// it would in a longer one.
void FormB::flash(const QString &text)
{
    gratifica->setText(text);
    SpokenFocus::park(gratifica); // spoken now; disabling the buttons moves no focus
    enablePartsOfSpeech(false);
    for (int k : ExerciseModel::variabilityCodes)
        Com[static_cast<std::size_t>(k)]->setEnabled(false);
    ScreenReader::announce(gratifica);
    {
        const InputPause paused;
        // The nested loop paints what changed (the text, the disabled
        // buttons) at its first turn, so the text shows from the first moment.
        QEventLoop wait;
        QTimer::singleShot(m_platform.feedbackWait, &wait, &QEventLoop::quit);
        wait.exec();
    }
    gratifica->setText(QString());
    enablePartsOfSpeech(true);
    for (int k : ExerciseModel::variabilityCodes)
        Com[static_cast<std::size_t>(k)]->setEnabled(true);
}

void FormB::classifica(qint16 e)
{
    m_state.voto = gradeForWrongAnswers(e);
    QPointer<classificaform> screen = new classificaform(m_state, m_platform, this);
    screen->exec();
    delete screen.data();
}

void FormB::colourWord(int i, QColor colour)
{
    QPalette pal = Lbmostra[i]->palette();
    pal.setColor(QPalette::WindowText, colour);
    Lbmostra[i]->setPalette(pal);
    ScreenReader::markWordToClassify(Lbmostra[i], colour == red);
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
