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
    std::string_view said = {}; // that, said in full words where the label abbreviates
    constexpr std::string_view spoken() const { return said.empty() ? confirmed : said; }
};

struct AnswerGroup
{
    Step step;
    std::string_view name; // the buttons' design name, numbered by their codes: art1, art2, ...
    int first;             // the code of the first button; the others follow it
    int size;
    std::array<Answer, 5> answers;
    int summary;               // the display label a confirmed answer writes
    std::string_view topic;    // what that label answers
    std::string_view question; // said in full words: the captions abbreviate
    constexpr int code(int i) const { return first + i; }
    constexpr bool holds(int c) const { return c >= first && c < first + size; }
    constexpr const Answer &answer(int c) const { return answers[static_cast<std::size_t>(c - first)]; }
};

// In the order the steps come, which is also the order of the keyboard focus.
// clang-format off
inline constexpr std::array<AnswerGroup, 7> answerGroups{{
    {.step = Step::variability, .name = "Com", .first = Risposta::ParteVariabile, .size = 2,
     .answers = {{{"PARTE VARIABILE", "Parte variabile"},
                  {"PARTE  INVARIABILE", "Parte invariabile"}}},
     .summary = 1, .topic = "Parte variabile o invariabile",
     .question = "Parte variabile o parte invariabile?"},
    {.step = Step::partOfSpeech, .name = "Com", .first = Categoria::Articolo, .size = 5,
     .answers = {{{"Articolo", "Articolo"},
                  {"Nome", "Nome"},
                  {"Aggettivo", "Aggettivo"},
                  {"Pronome", "Pronome"},
                  {"Verbo", "Verbo"}}},
     .summary = 2, .topic = "Parte del discorso",
     .question = "Articolo, nome, aggettivo, pronome o verbo?"},
    {.step = Step::partOfSpeech, .name = "Com", .first = Categoria::Avverbio, .size = 4,
     .answers = {{{"Avverbio  e locuzione avv.", "Avverbio  e locuzione avv.", "Avverbio e locuzione avverbiale"},
                  {"Preposizione  e locuzione prep.", "Preposizione  e locuzione prep.", "Preposizione e locuzione prepositiva"},
                  {"Congiunzione  e locuzione cong.", "Congiunzione  e locuzione cong.", "Congiunzione e locuzione congiuntiva"},
                  {"Esclamazione  e locuzione escl.", "Esclamazione  e locuzione escl.", "Esclamazione e locuzione esclamativa"}}},
     .summary = 2, .topic = "Parte del discorso",
     .question = "Avverbio, preposizione, congiunzione o esclamazione?"},
    {.step = Step::nounKind, .name = "art", .first = TipoNome::Comune, .size = 3,
     .answers = {{{"Comune", "Comune"},
                  {"Proprio", "Proprio"},
                  {"Collettivo", "Collettivo"}}},
     .summary = 3, .topic = "Tipo di nome",
     .question = "Comune, proprio o collettivo?"},
    {.step = Step::animacy, .name = "Masfem", .first = Animato::Inanimato, .size = 2,
     .answers = {{{"Inanimato   ", "Inanimato (cosa)"},
                  {"Animato ", "Animato (persona)"}}},
     .summary = 4, .topic = "Animato o inanimato",
     .question = "Inanimato o animato?"},
    {.step = Step::gender, .name = "Singplu", .first = Genere::Maschile, .size = 2,
     .answers = {{{"Maschile", "Maschile"},
                  {"Femminile", "Femminile"}}},
     .summary = 5, .topic = "Genere",
     .question = "Maschile o femminile?"},
    {.step = Step::number, .name = "xy", .first = Numero::Singolare, .size = 2,
     .answers = {{{"Singolare", "Singolare"},
                  {"Plurale", "Plurale"}}},
     .summary = 6, .topic = "Numero",
     .question = "Singolare o plurale?"},
}};
// clang-format on

// A group's size counts its captioned answers, and no two groups of a name
// share a code.
constexpr bool groupsAreWhole()
{
    for (const AnswerGroup &g : answerGroups) {
        for (int i = 0; i < static_cast<int>(g.answers.size()); ++i) {
            if (g.answers[static_cast<std::size_t>(i)].caption.empty() != (i >= g.size))
                return false;
        }
        for (const AnswerGroup &h : answerGroups) {
            if (&g != &h && g.name == h.name && (g.holds(h.first) || h.holds(g.first)))
                return false;
        }
    }
    return true;
}
static_assert(groupsAreWhole());

// The group of step that holds the button with code c; none if no group does.
constexpr const AnswerGroup *groupOf(Step step, int c)
{
    for (const AnswerGroup &g : answerGroups) {
        if (g.step == step && g.holds(c))
            return &g;
    }
    return nullptr;
}

// The group that asks step (for the part of speech, the variable parts');
// none for a step without buttons.
constexpr const AnswerGroup *groupOf(Step step)
{
    for (const AnswerGroup &g : answerGroups) {
        if (g.step == step)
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
