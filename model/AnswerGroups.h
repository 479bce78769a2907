// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/Codes.h"

#include <array>
#include <string_view>

// The groups of answer buttons, each fact of them once: the buttons' design
// name and codes, their captions, the text the summary row shows for each
// confirmed answer, and the question the group asks. The screen's design
// table takes its captions from here, the exercise model its summary texts,
// and what a screen reader is told its questions.
namespace ExerciseModel {

// The steps of the screen.
enum class Step
{
    waiting,      // VIA only, before the first sentence
    variability,  // Com10 and Com11
    partOfSpeech, // Com 1 to 5 or Com 6 to 9
    nounKind,     // art 1 to 3
    animacy,      // Masfem 1 and 2
    gender,       // Singplu 1 and 2
    number,       // xy 1 and 2
    sentenceDone, // VIA only
};

struct Answer
{
    std::string_view caption;   // on the button
    std::string_view confirmed; // in the summary label once it is the right answer
};

struct AnswerGroup
{
    Step step;
    std::string_view name; // the buttons' design name, numbered by their codes: art1, art2, ...
    int first;             // the code of the first button; the others follow it
    int size;
    std::array<Answer, 5> answers;
    int summary;                // the display label a confirmed answer writes
    std::string_view topic;     // what that label answers
    std::string_view question;  // said in full words: the captions abbreviate
    constexpr int code(int i) const { return first + i; }
    constexpr bool holds(int c) const { return c >= first && c < first + size; }
    constexpr const Answer &answer(int c) const { return answers[static_cast<std::size_t>(c - first)]; }
};

// In the order the steps come, which is also the order of the keyboard focus.
inline constexpr std::array<AnswerGroup, 7> answerGroups{{
    {Step::variability, "Com", Risposta::ParteVariabile, 2,
     {{{"PARTE VARIABILE", "Parte variabile"}, {"PARTE  INVARIABILE", "Parte invariabile"}}}, 1,
     "Parte variabile o invariabile", "Parte variabile o parte invariabile?"},
    {Step::partOfSpeech, "Com", Categoria::Articolo, 5,
     {{{"Articolo", "Articolo"},
       {"Nome", "Nome"},
       {"Aggettivo", "Aggettivo"},
       {"Pronome", "Pronome"},
       {"Verbo", "Verbo"}}},
     2, "Parte del discorso", "Articolo, nome, aggettivo, pronome o verbo?"},
    {Step::partOfSpeech, "Com", Categoria::Avverbio, 4,
     {{{"Avverbio  e locuzione avv.", "Avverbio  e locuzione avv."},
       {"Preposizione  e locuzione prep.", "Preposizione  e locuzione prep."},
       {"Congiunzione  e locuzione cong.", "Congiunzione  e locuzione cong."},
       {"Esclamazione  e locuzione escl.", "Esclamazione  e locuzione escl."}}},
     2, "Parte del discorso", "Avverbio, preposizione, congiunzione o esclamazione?"},
    {Step::nounKind, "art", TipoNome::Comune, 3,
     {{{"Comune", "Comune"}, {"Proprio", "Proprio"}, {"Collettivo", "Collettivo"}}}, 3, "Tipo di nome",
     "Comune, proprio o collettivo?"},
    {Step::animacy, "Masfem", Animato::Inanimato, 2,
     {{{"Inanimato   ", "Inanimato (cosa)"}, {"Animato ", "Animato (persona)"}}}, 4, "Animato o inanimato",
     "Inanimato o animato?"},
    {Step::gender, "Singplu", Genere::Maschile, 2, {{{"Maschile", "Maschile"}, {"Femminile", "Femminile"}}}, 5,
     "Genere", "Maschile o femminile?"},
    {Step::number, "xy", Numero::Singolare, 2, {{{"Singolare", "Singolare"}, {"Plurale", "Plurale"}}}, 6, "Numero",
     "Singolare o plurale?"},
}};

// The group of step that holds the button with code c; none if no group does.
constexpr const AnswerGroup *groupOf(Step step, int c)
{
    for (const AnswerGroup &g : answerGroups) {
        if (g.step == step && g.holds(c))
            return &g;
    }
    return nullptr;
}

// The caption of the answer button named name with code c, for the design
// table; empty for a button no group holds.
constexpr std::string_view captionOf(std::string_view name, int c)
{
    for (const AnswerGroup &g : answerGroups) {
        if (g.name == name && g.holds(c))
            return g.answer(c).caption;
    }
    return {};
}

} // namespace ExerciseModel
