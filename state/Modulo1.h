// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/Bank.h"
#include "state/Tally.h"

#include <QtGlobal>

#include <array>

// The program-wide shared state of the exercise. One instance lives for the
// whole run and every screen is handed a reference to it: the start screen
// writes `modo`, the exercise screen everything else, and the results screens
// read the counters, reset the series and keep the record and the standings.
//
// The two ways through a sentence, as `modo` holds them. Any other value of
// `modo` counts as a complete analysis.
enum class Mode : qint16
{
    complete = 0,  // every word, every step
    nounsOnly = 1, // the nouns of the sentence only
};

// Times are readings of the platform's monotonic Clock, in seconds.
struct Modulo1
{
    qint16 modo = static_cast<qint16>(Mode::complete);
    int numerofrasi = 0;
    std::array<int, bankRows> frasiusate{}; // 1 once a sentence has been presented
    int numfrase = 0;
    int posizione = 0;
    int soluzione = 0;  // code the current step expects
    int risposta = 0;   // code of the button just pressed
    int tipoerrore = 0; // errorivoce slot charged by the noun steps
    bool cronometro = false;
    double iniziotempo = 0; // clock origin
    double inizioserie = 0; // start of the current series
    Tally risposte;         // answers in the current series
    Tally errori;           // wrong answers in the current series
    int maxrisposte = 0;
    std::array<Tally, 21> errorivoce; // wrong answers per kind of question, whole run
    int voto = 0;                     // 1..5 grade of the series just ended; 6 viewing only
    qint16 temporecord = 0;           // best error-free series, whole seconds

    // Standings of the grade screen: series ended at each level, at most 10.
    Tally contaottimo;
    Tally contadistinto;
    Tally contabuono;
    Tally contasufficiente;
    Tally contaoccorre;

    Bank bank;

    bool nounsOnly() const { return modo == static_cast<qint16>(Mode::nounsOnly); }
};
