// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ExerciseModel.h"

#include "content/Bank.h"
#include "model/ExerciseRules.h"
#include "state/Modulo1.h"

#include <algorithm>

namespace ExerciseModel {

namespace {

constexpr const AnswerGroup &variabilityGroup = *groupOf(Step::variability);
constexpr const AnswerGroup &variableParts = *groupOf(Step::partOfSpeech, Categoria::Articolo);
constexpr const AnswerGroup &invariableParts = *groupOf(Step::partOfSpeech, Categoria::Avverbio);

// One row per button of the first step; its code is also its error slot.
struct VariabilityRow
{
    int code;
    bool (*right)(int categoria); // the word's category makes this answer right
    const AnswerGroup &parts;     // the part-of-speech buttons offered next
};

const std::array<VariabilityRow, 2> variabilityRows{{
    {Risposta::ParteVariabile, isVariabile, variableParts},
    {Risposta::ParteInvariabile, isInvariabile, invariableParts},
}};

// Where each noun step's following code is read; none after the number.
struct NounRow
{
    Step step;
    Step next;                         // after a right answer, unless the word is finished
    BankTable<qint16> Bank::*expected; // where the next step's code is read
};

constexpr std::array<NounRow, nounSteps.size()> nounRows{{
    {Step::nounKind, Step::animacy, &Bank::animato},
    {Step::animacy, Step::gender, &Bank::genere},
    {Step::gender, Step::number, &Bank::numero},
    {Step::number, Step::variability, nullptr},
}};

QString wordAt(const Modulo1 &s, int p)
{
    return s.bank.parola[s.numfrase][p].value_or(QString()).trimmed();
}

Outcome wrong(const AnswerGroup &group, int slot)
{
    Outcome o;
    o.accepted = true;
    o.feedback = QStringLiteral("No riprova");
    o.errorSlot = slot;
    o.answered = &group;
    o.next = group.step;
    o.offered = &group;
    return o;
}

Outcome right(const char *feedback, const AnswerGroup &group, int code)
{
    Outcome o;
    o.accepted = true;
    o.right = true;
    o.feedback = QString::fromUtf8(feedback);
    o.answered = &group;
    o.summary = group.summary;
    const Answer &answer = group.answer(code);
    o.news.confirmed = QString::fromUtf8(answer.confirmed.data(), static_cast<qsizetype>(answer.confirmed.size()));
    o.news.confirmedSaid = QString::fromUtf8(answer.spoken().data(), static_cast<qsizetype>(answer.spoken().size()));
    o.news.topic = QString::fromUtf8(group.topic.data(), static_cast<qsizetype>(group.topic.size()));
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
    if (o.wordEnd == WordEnd::sentenceDone) {
        o.next = Step::sentenceDone;
        o.offered = nullptr;
    } else {
        o.next = Step::variability;
        o.offered = &variabilityGroup;
        o.news.word = o.posizione;
        o.news.wordText = wordAt(s, o.posizione);
    }
}

Outcome variability(const Modulo1 &s, int code)
{
    const auto row = std::ranges::find(variabilityRows, code, &VariabilityRow::code);
    if (row == variabilityRows.end())
        return {};
    if (!row->right(ExerciseRules::categoryAt(s.bank, s.numfrase, s.posizione)))
        return wrong(variabilityGroup, row->code);
    Outcome o = right("Bravo !", variabilityGroup, code);
    o.next = Step::partOfSpeech;
    o.offered = &row->parts;
    o.countLast = true;
    return o;
}

Outcome partOfSpeech(const Modulo1 &s, int index)
{
    const AnswerGroup *pressed = groupOf(Step::partOfSpeech, index);
    if (!pressed)
        return {};
    if (index != s.soluzione)
        return wrong(*pressed, s.soluzione);
    Outcome o = right("bravo!", *pressed, index);
    if (index == Categoria::Nome) {
        o.next = Step::nounKind;
        o.offered = groupOf(Step::nounKind);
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
    const AnswerGroup &group = *groupOf(row.step);
    if (!group.holds(index))
        return {};
    if (index != s.soluzione)
        return wrong(group, s.tipoerrore);
    Outcome o = right("bravo!", group, index);
    if (row.expected) {
        o.next = row.next;
        o.offered = groupOf(row.next);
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
        return noun(state, *std::ranges::find(nounRows, step, &NounRow::step), pressed);
    case Step::waiting:
    case Step::sentenceDone:
        break;
    }
    return {};
}

Outcome newSentence(const Modulo1 &state)
{
    Outcome o;
    o.accepted = true;
    o.right = true;
    o.next = Step::variability;
    o.offered = &variabilityGroup;
    o.wordEnd = WordEnd::nextWord;
    // Every sentence of the bank holds a noun; the search stops at the
    // sentence's end all the same.
    o.posizione = state.nounsOnly() ? ExerciseRules::nextNoun(state.bank, state.numfrase, 0).value_or(1) : 1;
    o.soluzione = ExerciseRules::categoryAt(state.bank, state.numfrase, o.posizione);
    for (int p = 1; p <= bankPositions; ++p)
        o.news.sentence << state.bank.parola[state.numfrase][p].value_or(QString());
    o.news.word = o.posizione;
    o.news.wordText = wordAt(state, o.posizione);
    return o;
}

} // namespace ExerciseModel
