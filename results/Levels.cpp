// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/Levels.h"

#include <algorithm>

int gradeForWrongAnswers(int wrongAnswers)
{
    // Seven wrong answers make 5 - 7 = -2, which is raised to 1.
    return std::clamp(bestGrade - wrongAnswers, lowestGrade, bestGrade);
}

const Level *levelForVoto(int voto)
{
    const auto found = std::ranges::find(levels, voto, &Level::voto);
    // The pointer leads into the constant table, so it stays valid and nobody frees it.
    return found == levels.end() ? nullptr : &*found;
}
