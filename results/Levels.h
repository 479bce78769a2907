// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Modulo1.h"

#include <QRgb>

#include <array>

// The five levels a series can end at, best first: the grade `voto`, the
// result text shown in RISULTATO, the colour shared by the result box, the
// row label and the row's dots, and where the standings row sits (twips).
struct Level
{
    int voto;
    const char *resultText;
    QRgb colour;
    const char *rowLabelName;
    const char *rowLabelText;
    int rowLabelLeft;
    int rowLabelTop;
    int rowLabelWidth;
    Tally Modulo1::*counter; // series ended at this level, at most maxDotsPerRow
    const char *dotsName;
    int dotsTop;
};

constexpr int maxDotsPerRow = 10;

// The grades a series ends with: the best for no wrong answer, the lowest for
// four or more.
constexpr int bestGrade = 5;
constexpr int lowestGrade = 1;

// The row labels all end at the same right edge, so their texts line up on
// the right and every row's dots start at the same left.
constexpr int rowLabelRight = 4284;
constexpr int rowLabelHeight = 348;
constexpr int firstDotLeft = 4500;
constexpr int dotPitch = 225;
constexpr int dotSize = 195;

// Best first: ottimo, distinto, buono, sufficiente, occorre.
constexpr std::array<Level, 5> levels{{
    {5, "ottimo!!!", 0xFFFF00, "LbOttimo", "OTTIMO", 2976, 2496, 1308, &Modulo1::contaottimo, "ShOttimo", 2600},
    {4, "distinto!! ", 0x00C000, "LbDistinto", "DISTINTO", 2976, 3024, 1308, &Modulo1::contadistinto, "ShDistinto",
     3100},
    {3, "buono!", 0x80FF80, "LbBuono", "BUONO", 2976, 3504, 1308, &Modulo1::contabuono, "ShBuono", 3600},
    {2, "sufficiente", 0xC0FFFF, "LbSufficiente", "SUFFICIENTE", 2352, 3984, 1932, &Modulo1::contasufficiente,
     "ShSufficiente", 4100},
    {1, "occorre esercitarsi", 0xFF8080, "LbOccorre", "OCCORRE ESERCITARSI", 912, 4512, 3372, &Modulo1::contaoccorre,
     "ShOccorre", 4600},
}};

// The grade of a series with this many wrong answers: 5 for none, 4 for one,
// 3 for two, 2 for three, 1 for four or more.
int gradeForWrongAnswers(int wrongAnswers);

// The level graded `voto`, or nullptr for a value that grades nothing (6, the
// grade screen opened from the error report).
const Level *levelForVoto(int voto);
