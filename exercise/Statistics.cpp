// The counters of the series, the clock, and the commands of the status bar.

#include "exercise/FormB.h"

#include "exercise/AutoSizeLabel.h"
#include "exercise/ExerciseRules.h"
#include "exercise/Modulo1.h"
#include "results/FRM_ERRORI.h"
#include "services/Audio.h"
#include "services/Clock.h"
#include "services/Platform.h"
#include "start/Formaiuto.h"

void FormB::aggiornastatistiche()
{
    s.risposte.add();
    Lrisposte->setText(QString::number(s.risposte.value()));
    Lpercentuale->setText(
        QString::number(ExerciseRules::percentualeErrori(s.errori.value(), s.risposte.value())));
    Lerrori->setText(QString::number(s.errori.value()));
    if (s.risposte.value() >= s.maxrisposte)
        classifica(static_cast<qint16>(s.errori.value()));
}

// The clock starts with the first VIA and is never restarted.
void FormB::Timer1_Timer()
{
    if (!s.cronometro)
        return;
    Lbclock->setText(QString::number(ExerciseRules::secondiTrascorsi(s.iniziotempo, m_platform.clock.seconds())));
}

void FormB::Command8_Click()
{
    const HandlerGate::Pass pass = m_gate.enter();
    if (!pass)
        return;
    if (!m_errori)
        m_errori = new FRM_ERRORI(s, m_platform, this);
    m_errori->show();
    m_errori->raise();
    m_errori->activateWindow();
    for (int k = 1; k <= 11; ++k)
        m_errori->RR(k)->setText(s.errorivoce[static_cast<std::size_t>(k)].text());
}

void FormB::FINE_Click()
{
    const HandlerGate::Pass pass = m_gate.enter();
    if (!pass)
        return;
    m_platform.audio.suona(cue::congafine);
    m_uscita();
}

void FormB::comaiuto_Click()
{
    const HandlerGate::Pass pass = m_gate.enter();
    if (!pass)
        return;
    if (!m_aiuto)
        m_aiuto = new Formaiuto();
    m_aiuto->show();
    m_aiuto->raise();
    m_aiuto->activateWindow();
}
