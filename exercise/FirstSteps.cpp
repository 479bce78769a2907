// The first two questions about every word: variable or invariable part of
// speech (Com10, Com11), then the part of speech itself (Com 1 to 9).

#include "exercise/FormB.h"

#include "content/Codes.h"
#include "exercise/AutoSizeLabel.h"
#include "exercise/ExerciseRules.h"
#include "exercise/Modulo1.h"
#include "exercise/ScreenReader.h"
#include "services/Audio.h"
#include "services/Clock.h"
#include "services/ColourButton.h"
#include "services/Platform.h"

// One row per button of the first step.
struct FirstStep
{
    int codice;                    // stored in risposta; also the button's index in Com
    bool (*giusta)(int categoria); // the word's category makes this answer right
    int altro;                     // the other button of the step
    int prima;                     // part-of-speech buttons offered next
    int ultima;
    const char *conferma;          // caption of display 1
    int slotErrore;                // errorivoce slot of a wrong press
};

namespace {

constexpr FirstStep com10{Risposta::ParteVariabile, isVariabile, Risposta::ParteInvariabile,
                          Categoria::Articolo, Categoria::Verbo, "Parte variabile", Risposta::ParteVariabile};
constexpr FirstStep com11{Risposta::ParteInvariabile, isInvariabile, Risposta::ParteVariabile,
                          Categoria::Avverbio, Categoria::Esclamazione, "Parte invariabile",
                          Risposta::ParteInvariabile};

const QColor rosaErrore(0xFFC0C0);
const QColor verdeDopoErrore(0xC0FFC0);

} // namespace

void FormB::Com10_Click()
{
    primoPasso(com10);
}

void FormB::Com11_Click()
{
    primoPasso(com11);
}

void FormB::primoPasso(const FirstStep &step)
{
    const HandlerGate::Pass pass = m_gate.enter();
    if (!pass)
        return;
    azzerapulsanti();
    s.risposta = step.codice;
    ColourButton *premuto = Com[static_cast<std::size_t>(step.codice)];
    if (step.giusta(ExerciseRules::categoriaDi(s.bank, s.numfrase, s.posizione))) {
        m_platform.audio.suonaesatto(cue::esatto);
        flash(QStringLiteral("Bravo !"));
        premuto->setEnabled(false);
        premuto->hide();
        Com[static_cast<std::size_t>(step.altro)]->hide();
        mostraPartiDelDiscorso(step.prima, step.ultima);
        aggiornaTempoParola();
        aggiornastatistiche();
        segnaConferma(1, QString::fromUtf8(step.conferma), premuto);
    } else {
        rispostaSbagliata(step.slotErrore);
        mostraPartiDelDiscorso(1, 0);
    }
    rimettiFuoco();
}

void FormB::com_Click(int index)
{
    const HandlerGate::Pass pass = m_gate.enter();
    if (!pass)
        return;
    s.risposta = index;
    if (s.risposta != s.soluzione) {
        rispostaSbagliata(s.soluzione);
        rimettiFuoco();
        return;
    }
    ColourButton *premuto = Com[static_cast<std::size_t>(index)];
    m_platform.audio.suonaesatto(cue::esatto);
    flash(QStringLiteral("bravo!"));
    aggiornastatistiche();
    if (index == Categoria::Nome) {
        for (ColourButton *button : gruppo(GruppoNome::art))
            button->show();
        mostraPartiDelDiscorso(1, 0);
        s.tipoerrore = s.soluzione;
        segnaConferma(2, QStringLiteral("Nome"), premuto);
        s.soluzione = s.bank.tiponome[s.numfrase][s.posizione].value_or(0);
    } else {
        segnaConferma(2, premuto->text(), premuto);
        ++s.posizione;
        aggiornaTempoParola();
        if (s.posizione > ExerciseRules::numeroParole(s.bank, s.numfrase))
            frasecompletata();
        else
            prossimaparola();
    }
    rimettiFuoco();
}

// A wrong answer, the same at every step: the pink second, then the pale
// green background that stays, the charge and the count. The question stays.
void FormB::rispostaSbagliata(int slot)
{
    setSfondo(rosaErrore);
    m_platform.audio.suona(cue::sbagliato1);
    flash(QStringLiteral("No riprova"));
    setSfondo(verdeDopoErrore);
    if (slot >= 0 && slot < static_cast<int>(s.errorivoce.size()))
        s.errorivoce[static_cast<std::size_t>(slot)].add();
    s.errori.add();
    aggiornastatistiche();
}

// Summary label k takes the confirmed answer in the pressed button's colour.
void FormB::segnaConferma(int k, const QString &text, const ColourButton *pressed)
{
    QLabel *summary = display[static_cast<std::size_t>(k)];
    summary->setText(text);
    QPalette pal = summary->palette();
    pal.setColor(QPalette::Window, pressed->face());
    summary->setPalette(pal);
    summary->show();
    ScreenReader::descriviConferma(summary, k);
}

void FormB::aggiornaTempoParola()
{
    MOSTRATEMPO->setText(
        QString::number(ExerciseRules::secondiTrascorsi(s.iniziotempo, m_platform.clock.seconds())));
}
