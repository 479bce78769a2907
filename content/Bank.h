// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <optional>

// The sentence bank: six parallel tables indexed by sentence row (0 .. 100) and
// word position (0 .. 22). Column 0 of `categoria` holds a sentence's word
// count n; positions 1 .. n hold its words; positions n+1 .. 22 are filler (""
// and category 0). The four noun attributes are set for nouns only. A cell
// that was never written is an empty optional.
constexpr int bankRows = 101;
constexpr int bankPositions = 22;
constexpr int numeroFrasiBanca = 26; // rows in use: 0 .. 25

template <typename T>
using BankTable = std::array<std::array<std::optional<T>, bankPositions + 1>, bankRows>;

struct Bank
{
    BankTable<QString> parola;
    BankTable<qint16> categoria;
    BankTable<qint16> tiponome;
    BankTable<qint16> animato;
    BankTable<qint16> genere;
    BankTable<qint16> numero;
};

// Writes the built-in sentences into rows 0 .. numeroFrasiBanca - 1.
void caricafrasi(Bank &bank);
