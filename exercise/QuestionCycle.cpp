// The question cycle: a sentence is drawn and shown, the red mark moves from
// word to word, a finished sentence is closed, and every answer passes through
// the feedback second.

#include "exercise/FormB.h"

#include "exercise/AutoSizeLabel.h"
#include "exercise/ExerciseRules.h"
#include "exercise/Modulo1.h"
#include "exercise/ScreenReader.h"
#include "results/Levels.h"
#include "results/classificaform.h"
#include "services/Audio.h"
#include "services/Clock.h"
#include "services/ColourButton.h"
#include "services/InputPause.h"
#include "services/Platform.h"
#include "services/RandomSource.h"

#include <QEventLoop>
#include <QTimer>

namespace {

const QColor verdeScuro(0x004000); // words not yet reached
const QColor rosso(0xFF0000);      // the word to classify
constexpr int tentativiMassimi = 10000;

} // namespace

void FormB::VIA_Click()
{
    const HandlerGate::Pass pass = m_gate.enter();
    if (!pass)
        return;
    azzerapulsanti();
    m_platform.audio.suona(cue::rumorevia);
    if (!s.cronometro) {
        s.iniziotempo = m_platform.clock.seconds();
        s.inizioserie = s.iniziotempo;
    }
    s.cronometro = true;
    gratifica->setText(QString());
    mostraPartiDelDiscorso(1, 0);
    for (int k : {10, 11}) {
        Com[k]->show();
        Com[k]->setEnabled(true);
    }
    AVVISO->setText(QStringLiteral("Classifica la parte in rosso prima VARIABILE o INVARIABILE poi..."));
    VIA->hide();
    estraiFrase();
    mostraFrase();
    rimettiFuoco();
}

// Draws a sentence not presented before. After the bank is exhausted the
// sentence drawn last is taken again.
void FormB::estraiFrase()
{
    m_platform.random.seedFromClock();
    for (int tentativi = 0;;) {
        s.numfrase = static_cast<int>(m_platform.random.uniform() * s.numerofrasi);
        if (s.frasiusate[s.numfrase] == 0)
            break;
        if (++tentativi > tentativiMassimi) {
            AVVISO->setText(QStringLiteral("TUTTE LA FRASI SONO COMPLETATE"));
            VIA->hide();
            m_platform.audio.suona(cue::conga);
            abilitaPartiDelDiscorso(false);
            break;
        }
    }
    s.frasiusate[s.numfrase] = 1;
}

void FormB::mostraFrase()
{
    for (int i = 1; i <= 22; ++i) {
        Lbmostra[i]->hide();
        coloraParola(i, verdeScuro);
    }
    Label1->setText(QStringLiteral("domanda n° ") + QString::number(s.numfrase));
    for (int i = 1; i <= 22; ++i) {
        Lbmostra[i]->show();
        Lbmostra[i]->setText(s.bank.parola[s.numfrase][i].value_or(QString()));
    }
    s.posizione = 1;
    if (s.modo == 1) {
        // Every sentence of the bank holds a noun; the search stops at the
        // sentence's end all the same.
        s.posizione = ExerciseRules::prossimoNome(s.bank, s.numfrase, 0).value_or(1);
    }
    s.soluzione = ExerciseRules::categoriaDi(s.bank, s.numfrase, s.posizione);
    coloraParola(s.posizione, rosso);
}

void FormB::prossimaparola()
{
    mostraPartiDelDiscorso(1, 0);
    for (int k : {10, 11}) {
        Com[k]->show();
        Com[k]->setEnabled(true);
    }
    s.soluzione = ExerciseRules::categoriaDi(s.bank, s.numfrase, s.posizione);
    coloraParola(s.posizione, rosso);
    if (s.posizione > 1)
        coloraParola(s.posizione - 1, palette().color(QPalette::ButtonText));
}

void FormB::frasecompletata()
{
    gratifica->setText(QStringLiteral("COMPLETATA"));
    AVVISO->setText(QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire."));
    m_platform.audio.suona(cue::premivia);
    mostraPartiDelDiscorso(1, 0);
    VIA->show();
    // The last word stays red, but nothing is left to classify.
    for (int i = 1; i <= 22; ++i)
        ScreenReader::segnaDaClassificare(Lbmostra[i], false);
    ScreenReader::annuncia(gratifica);
}

void FormB::azzerapulsanti()
{
    for (GruppoNome g : {GruppoNome::art, GruppoNome::Masfem, GruppoNome::Singplu, GruppoNome::xy}) {
        for (ColourButton *button : gruppo(g))
            button->hide();
    }
    Com[10]->show();
    Com[11]->show();
    for (int k = 1; k <= 6; ++k)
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
    abilitaPartiDelDiscorso(false);
    Com[10]->setEnabled(false);
    Com[11]->setEnabled(false);
    ScreenReader::annuncia(gratifica);
    {
        const InputPause pausa;
        // The nested loop paints what changed (the text, the disabled
        // buttons) at its first turn, so the text shows from the first moment.
        QEventLoop attesa;
        QTimer::singleShot(m_platform.feedbackWait, &attesa, &QEventLoop::quit);
        attesa.exec();
    }
    gratifica->setText(QString());
    abilitaPartiDelDiscorso(true);
    Com[11]->setEnabled(true);
    Com[10]->setEnabled(true);
}

void FormB::classifica(qint16 e)
{
    s.voto = gradeForWrongAnswers(e);
    QPointer<classificaform> schermo = new classificaform(s, m_platform, this);
    schermo->exec();
    delete schermo.data();
}

void FormB::coloraParola(int i, QColor colour)
{
    QPalette pal = Lbmostra[i]->palette();
    pal.setColor(QPalette::WindowText, colour);
    Lbmostra[i]->setPalette(pal);
    ScreenReader::segnaDaClassificare(Lbmostra[i], colour == rosso);
}

// Shows Com prima .. ultima and hides the other part-of-speech buttons.
void FormB::mostraPartiDelDiscorso(int prima, int ultima)
{
    for (int i = 1; i <= 9; ++i)
        Com[i]->setVisible(i >= prima && i <= ultima);
}

void FormB::abilitaPartiDelDiscorso(bool enabled)
{
    for (int i = 1; i <= 9; ++i)
        Com[i]->setEnabled(enabled);
}
