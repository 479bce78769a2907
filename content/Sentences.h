// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <vector>

// One entry of a sentence as written in the built-in bank: its text with the
// blanks and punctuation that follow it, its category and, for a noun only,
// the four attribute codes (0 for every other entry).
struct Voce
{
    const char *testo; // UTF-8
    qint16 categoria;
    qint16 tiponome = 0;
    qint16 animato = 0;
    qint16 genere = 0;
    qint16 numero = 0;
};

using Frase = std::vector<Voce>;

// The built-in sentences in row order; caricafrasi writes them into the bank.
const std::vector<Frase> &frasiBanca();
