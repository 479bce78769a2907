// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The counters of the series, the clock, and the commands of the status bar.

#include "exercise/FormB.h"

#include "model/ExerciseRules.h"
#include "results/FRM_ERRORI.h"
#include "services/Audio.h"
#include "services/CaptionLabel.h"
#include "services/Clock.h"
#include "services/ColourButton.h"
#include "services/CueNames.h"
#include "services/Platform.h"
#include "services/SecondPress.h"
#include "services/SpokenFocus.h"
#include "start/Formaiuto.h"
#include "state/Modulo1.h"

#include <QAccessible>

// Counts the answer. The counters on screen follow it in showCounters(),
// straight away when the answer ends the series and the grade screen opens.
void FormB::aggiornastatistiche()
{
    m_state.risposte.add();
    if (m_state.risposte.value() >= m_state.maxrisposte) {
        showCounters();
        classifica(static_cast<qint16>(m_state.errori.value()));
    }
}

void FormB::showCounters()
{
    Lrisposte->setText(QString::number(m_state.risposte.value()));
    Lpercentuale->setText(
        QString::number(ExerciseRules::errorPercentage(m_state.errori.value(), m_state.risposte.value())));
    Lerrori->setText(QString::number(m_state.errori.value()));
}

// F2 says the counters and the clock with the focused control: a pupil who
// cannot see the status bar would otherwise find them only by reviewing the
// screen. The counters say what they count, as their names do.
void FormB::sayCounters()
{
    QWidget *focused = focusWidget();
    if (!focused)
        return;
    QStringList said;
    for (CaptionLabel *counter : {Lrisposte, Lerrori, Lpercentuale})
        said << QAccessible::queryAccessibleInterface(counter)->text(QAccessible::Name);
    said << QStringLiteral("tempo %1 secondi").arg(Lbclock->text());
    SpokenFocus::tell(focused, gratifica, said.join(QStringLiteral(", ")) + QLatin1Char('.'));
}

// The clock starts with the first VIA and is never restarted.
void FormB::Timer1_Timer()
{
    if (!m_state.cronometro)
        return;
    Lbclock->setText(QString::number(ExerciseRules::elapsedSeconds(m_state.iniziotempo, m_platform.clock.seconds())));
}

void FormB::Command8_Click()
{
    if (!m_gate.counts(this))
        return;
    if (!m_errorReport) {
        m_errorReport = new FRM_ERRORI(m_state, m_platform, m_gate, this);
        // Back from the report, the pupil is where she was, not beside FINE.
        connect(m_errorReport, &FRM_ERRORI::finished, this, [this] { restoreFocus(); });
    }
    m_errorReport->open();
    for (int k = 1; k <= FRM_ERRORI::rowCount; ++k)
        m_errorReport->RR(k)->setText(m_state.errorivoce[static_cast<std::size_t>(k)].text());
    m_errorReport->describeCounts();
}

void FormB::FINE_Click()
{
    if (!m_gate.counts(this))
        return;
    if (!m_finePress->meant()) {
        askForSecondFine();
        return;
    }
    m_platform.audio.suona(cue::congafine);
    m_onExit();
}

namespace {

const QString &fineAsk()
{
    static const QString ask = QStringLiteral("Premi di nuovo FINE per uscire");
    return ask;
}

} // namespace

// A pupil who reached FINE from the keyboard hears what one more press does.
void FormB::askForSecondFine()
{
    gratifica->setText(fineAsk());
    SpokenFocus::tell(FINE, gratifica, fineAsk());
}

// Once the few seconds for the second press are over the ask is no longer
// true: it leaves the screen, and the screen reader's name of the label.
void FormB::dropFineAsk()
{
    if (gratifica->text() == fineAsk())
        gratifica->setText(QString());
    SpokenFocus::untell(gratifica, fineAsk());
}

void FormB::comaiuto_Click()
{
    if (!m_gate.counts(this))
        return;
    if (!m_help)
        m_help = new Formaiuto();
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}
