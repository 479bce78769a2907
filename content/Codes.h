// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The classification codes. An answer code is the index of the pressed button
// inside its group, so each code below is also the index of its button.

namespace Categoria {
constexpr qint16 Nessuna = 0; // filler cell after the last word of a sentence
constexpr qint16 Articolo = 1;
constexpr qint16 Nome = 2;
constexpr qint16 Aggettivo = 3;
constexpr qint16 Pronome = 4;
constexpr qint16 Verbo = 5;
constexpr qint16 Avverbio = 6;     // adverb and adverbial locution
constexpr qint16 Preposizione = 7; // preposition and prepositional locution
constexpr qint16 Congiunzione = 8; // conjunction and conjunctive locution
constexpr qint16 Esclamazione = 9; // exclamation and exclamatory locution
constexpr qint16 Prima = Articolo;
constexpr qint16 Ultima = Esclamazione;
} // namespace Categoria

// Articles, nouns, adjectives, pronouns and verbs are the variable parts of
// speech; the rest are invariable.
constexpr bool isVariabile(int categoria)
{
    return categoria < 6;
}
constexpr bool isInvariabile(int categoria)
{
    return categoria > 5;
}

// The two buttons of the first step answer with fixed codes.
namespace Risposta {
constexpr int ParteVariabile = 10;   // Com10
constexpr int ParteInvariabile = 11; // Com11
} // namespace Risposta

namespace TipoNome {
constexpr qint16 Comune = 1;
constexpr qint16 Proprio = 2;
constexpr qint16 Collettivo = 3;
} // namespace TipoNome

namespace Animato {
constexpr qint16 Inanimato = 1;
constexpr qint16 Animato = 2; // people and animals alike
} // namespace Animato

namespace Genere {
constexpr qint16 Maschile = 1;
constexpr qint16 Femminile = 2;
} // namespace Genere

namespace Numero {
constexpr qint16 Singolare = 1;
constexpr qint16 Plurale = 2;
} // namespace Numero
