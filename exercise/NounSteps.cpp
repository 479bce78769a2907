// The four questions about a noun, always in this order: kind, animacy,
// gender, number; after the number the red mark moves on.

#include "exercise/FormB.h"

#include "content/Bank.h"
#include "exercise/ExerciseRules.h"
#include "exercise/Modulo1.h"
#include "services/Audio.h"
#include "services/ColourButton.h"
#include "services/Platform.h"

#include <array>
#include <optional>

// One row per noun step, in the order they are asked.
struct NounStep
{
    GruppoNome gruppo;                  // the step's buttons
    std::optional<GruppoNome> seguente; // the group offered next; none after the number
    BankTable<qint16> Bank::*atteso;    // where the next step's expected code is read
    int conferma;                       // display label written
    std::array<const char *, 4> testi;  // its caption by index, from 1
};

namespace {

constexpr std::array<NounStep, 4> passiNome = {{
    {GruppoNome::art, GruppoNome::Masfem, &Bank::animato, 3, {"", "Comune", "Proprio", "Collettivo"}},
    {GruppoNome::Masfem, GruppoNome::Singplu, &Bank::genere, 4, {"", "Inanimato (cosa)", "Animato (persona)", ""}},
    {GruppoNome::Singplu, GruppoNome::xy, &Bank::numero, 5, {"", "Maschile", "Femminile", ""}},
    {GruppoNome::xy, std::nullopt, nullptr, 6, {"", "Singolare", "Plurale", ""}},
}};

} // namespace

void FormB::art_Click(int index)
{
    passoNome(passiNome[0], index);
}

void FormB::Masfem_Click(int index)
{
    passoNome(passiNome[1], index);
}

void FormB::Singplu_Click(int index)
{
    passoNome(passiNome[2], index);
}

void FormB::xy_Click(int index)
{
    passoNome(passiNome[3], index);
}

void FormB::passoNome(const NounStep &step, int index)
{
    const HandlerGate::Pass pass = m_gate.enter();
    if (!pass)
        return;
    const auto buttons = gruppo(step.gruppo);
    if (index < 1 || index > static_cast<int>(buttons.size()))
        return;
    s.risposta = index;
    if (s.risposta != s.soluzione) {
        rispostaSbagliata(s.tipoerrore);
        rimettiFuoco();
        return;
    }
    m_platform.audio.suonaesatto(cue::esatto);
    flash(QStringLiteral("bravo!"));
    aggiornastatistiche();
    for (ColourButton *button : buttons)
        button->hide();
    if (step.seguente) {
        for (ColourButton *button : gruppo(*step.seguente))
            button->show();
        s.soluzione = (s.bank.*step.atteso)[s.numfrase][s.posizione].value_or(0);
    }
    segnaConferma(step.conferma, QString::fromUtf8(step.testi[static_cast<std::size_t>(index)]),
                  buttons[static_cast<std::size_t>(index - 1)]);
    if (!step.seguente) {
        aggiornaTempoParola();
        parolaFinita();
    }
    rimettiFuoco();
}

// The move after a noun's number: to the next word in a complete analysis, to
// the next noun in nouns-only mode, or to the end of the sentence.
void FormB::parolaFinita()
{
    if (s.modo != 1) {
        ++s.posizione;
        if (s.posizione > ExerciseRules::numeroParole(s.bank, s.numfrase))
            frasecompletata();
        else
            prossimaparola();
        return;
    }
    for (int i = 1; i <= 22; ++i)
        coloraParola(i, palette().color(QPalette::ButtonText));
    if (const auto nome = ExerciseRules::prossimoNome(s.bank, s.numfrase, s.posizione)) {
        s.posizione = *nome;
        prossimaparola();
    } else {
        frasecompletata();
    }
}
