// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Bank.h"

#include "content/Codes.h"
#include "content/Sentences.h"

// Copies the built-in sentences into the bank's tables, one row each, shifting words from index 0
// to position 1 because column 0 holds the count. A three-word sentence fills positions 1 to 3 and
// gets filler from 4 to 22.
void caricafrasi(Bank &bank)
{
    const std::vector<Frase> &frasi = frasiBanca();
    for (std::size_t f = 0; f < frasi.size(); ++f) {
        const Frase &frase = frasi[f];
        const auto n = static_cast<qint16>(frase.size());
        bank.categoria[f][0] = n;
        for (int p = 1; p <= bankPositions; ++p) {
            if (p > n) {
                bank.parola[f][p] = QStringLiteral("");
                bank.categoria[f][p] = Categoria::Nessuna;
                continue;
            }
            const Voce &voce = frase[p - 1];
            bank.parola[f][p] = QString::fromUtf8(voce.testo);
            bank.categoria[f][p] = voce.categoria;
            // For other words the four attribute cells are left untouched, so in a fresh bank they
            // stay empty.
            if (voce.categoria == Categoria::Nome) {
                bank.tiponome[f][p] = voce.tiponome;
                bank.animato[f][p] = voce.animato;
                bank.genere[f][p] = voce.genere;
                bank.numero[f][p] = voce.numero;
            }
        }
    }
}
