// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/ExerciseModel.h"

#include "content/Bank.h"
#include "exercise/ExerciseRules.h"
#include "exercise/Modulo1.h"

#include <algorithm>

namespace ExerciseModel {

namespace {

// One row per button of the first step; its code is also its error slot.
struct VariabilityRow
{
    int code;
    bool (*right)(int categoria); // the word's category makes this answer right
    int firstPart;                // part-of-speech buttons offered next
    int lastPart;
    const char *summaryText; // display 1
};

constexpr std::array<VariabilityRow, 2> variabilityRows{{
    {Risposta::ParteVariabile, isVariabile, Categoria::Articolo, Categoria::Verbo, "Parte variabile"},
    {Risposta::ParteInvariabile, isInvariabile, Categoria::Avverbio, Categoria::Esclamazione, "Parte invariabile"},
}};

// display 2 takes the caption of the part-of-speech button pressed, by code.
constexpr std::array<const char *, Categoria::Ultima + 1> partOfSpeechCaptions{"",
                                                                               "Articolo",
                                                                               "Nome",
                                                                               "Aggettivo",
                                                                               "Pronome",
                                                                               "Verbo",
                                                                               "Avverbio  e locuzione avv.",
                                                                               "Preposizione  e locuzione prep.",
                                                                               "Congiunzione  e locuzione cong.",
                                                                               "Esclamazione  e locuzione escl."};

// One row per noun step, in the order they are asked.
struct NounRow
{
    Step step;
    int buttons;
    Step next;                         // after a right answer, unless the word is finished
    BankTable<qint16> Bank::*expected; // where the next step's code is read; none after the number
    int summary;                       // display label written
    std::array<const char *, 4> texts; // its caption by index, from 1
};

constexpr std::array<NounRow, nounSteps.size()> nounRows{{
    {Step::nounKind, 3, Step::animacy, &Bank::animato, 3, {"", "Comune", "Proprio", "Collettivo"}},
    {Step::animacy, 2, Step::gender, &Bank::genere, 4, {"", "Inanimato (cosa)", "Animato (persona)", ""}},
    {Step::gender, 2, Step::number, &Bank::numero, 5, {"", "Maschile", "Femminile", ""}},
    {Step::number, 2, Step::variability, nullptr, 6, {"", "Singolare", "Plurale", ""}},
}};

const NounRow *nounRow(Step step)
{
    const auto found = std::ranges::find(nounRows, step, &NounRow::step);
    return found == nounRows.end() ? nullptr : &*found;
}

Outcome wrong(Step step, int slot)
{
    Outcome o;
    o.accepted = true;
    o.feedback = QStringLiteral("No riprova");
    o.errorSlot = slot;
    o.next = step;
    return o;
}

Outcome right(const char *feedback, int summary, QString summaryText)
{
    Outcome o;
    o.accepted = true;
    o.right = true;
    o.feedback = QString::fromUtf8(feedback);
    o.summary = summary;
    o.summaryText = std::move(summaryText);
    return o;
}

// The word is finished: the next word, or after a noun in nouns-only mode the
// next noun, or the end of the sentence.
void finishWord(const Modulo1 &s, Outcome &o, bool toNextNoun)
{
    if (!toNextNoun) {
        o.posizione = s.posizione + 1;
        o.wordEnd = o.posizione > ExerciseRules::wordCount(s.bank, s.numfrase) ? WordEnd::sentenceDone
                                                                               : WordEnd::nextWord;
    } else {
        o.recolourWords = true;
        const auto noun = ExerciseRules::nextNoun(s.bank, s.numfrase, s.posizione);
        o.posizione = noun.value_or(s.posizione);
        o.wordEnd = noun ? WordEnd::nextWord : WordEnd::sentenceDone;
    }
    o.next = o.wordEnd == WordEnd::sentenceDone ? Step::sentenceDone : Step::variability;
}

Outcome variability(const Modulo1 &s, int code)
{
    const auto row = std::ranges::find(variabilityRows, code, &VariabilityRow::code);
    if (row == variabilityRows.end())
        return {};
    if (!row->right(ExerciseRules::categoryAt(s.bank, s.numfrase, s.posizione)))
        return wrong(Step::variability, row->code);
    Outcome o = right("Bravo !", 1, QString::fromUtf8(row->summaryText));
    o.next = Step::partOfSpeech;
    o.firstPart = row->firstPart;
    o.lastPart = row->lastPart;
    return o;
}

Outcome partOfSpeech(const Modulo1 &s, int index)
{
    if (index < Categoria::Prima || index > Categoria::Ultima)
        return {};
    if (index != s.soluzione)
        return wrong(Step::partOfSpeech, s.soluzione);
    Outcome o = right("bravo!", 2, QString::fromUtf8(partOfSpeechCaptions[static_cast<std::size_t>(index)]));
    if (index == Categoria::Nome) {
        o.next = Step::nounKind;
        o.tipoerrore = s.soluzione;
        o.soluzione = s.bank.tiponome[s.numfrase][s.posizione].value_or(0);
    } else {
        // Also in nouns-only mode, where a word asked is a noun all the same.
        finishWord(s, o, false);
    }
    return o;
}

Outcome noun(const Modulo1 &s, const NounRow &row, int index)
{
    if (index < 1 || index > row.buttons)
        return {};
    if (index != s.soluzione)
        return wrong(row.step, s.tipoerrore);
    Outcome o = right("bravo!", row.summary, QString::fromUtf8(row.texts[static_cast<std::size_t>(index)]));
    if (row.expected) {
        o.next = row.next;
        o.soluzione = (s.bank.*row.expected)[s.numfrase][s.posizione].value_or(0);
    } else {
        finishWord(s, o, s.nounsOnly());
    }
    return o;
}

} // namespace

Outcome answer(const Modulo1 &state, Step step, int pressed)
{
    switch (step) {
    case Step::variability:
        return variability(state, pressed);
    case Step::partOfSpeech:
        return partOfSpeech(state, pressed);
    case Step::nounKind:
    case Step::animacy:
    case Step::gender:
    case Step::number:
        return noun(state, *nounRow(step), pressed);
    case Step::waiting:
    case Step::sentenceDone:
        break;
    }
    return {};
}

} // namespace ExerciseModel
