// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ExerciseRules.h"

#include "content/Bank.h"
#include "content/Codes.h"

#include <algorithm>
#include <cmath>

namespace ExerciseRules {

int errorPercentage(int errori, int risposte)
{
    // With no answers yet the percentage is 0, which also keeps the division below from dividing
    // by zero.
    if (risposte <= 0)
        return 0;
    // One wrong answer out of three is 33.33 and gives 33.
    return static_cast<int>(std::floor(static_cast<double>(errori) / static_cast<double>(risposte) * 100.0));
}

int elapsedSeconds(double from, double now)
{
    // A clock reading earlier than the start counts as 0 seconds.
    return static_cast<int>(std::floor(std::max(0.0, now - from)));
}

int wordCount(const Bank &bank, int f)
{
    // The clamp keeps the count usable as the last column to read, and a sentence outside the bank
    // counts 0 words.
    return std::clamp(categoryAt(bank, f, 0), 0, bankPositions);
}

int categoryAt(const Bank &bank, int f, int p)
{
    // Column bankPositions itself is valid, since column 0 holds the word count and the words
    // start at 1.
    if (f < 0 || f >= bankRows || p < 0 || p > bankPositions)
        return Categoria::Nessuna;
    return bank.categoria[f][p].value_or(Categoria::Nessuna);
}

std::optional<int> nextNoun(const Bank &bank, int f, int after)
{
    const int n = wordCount(bank, f);
    // Passing 0 for `after` starts at the first word; a position at or past the count leaves the
    // loop empty.
    for (int p = after + 1; p <= n; ++p) {
        if (categoryAt(bank, f, p) == Categoria::Nome)
            return p;
    }
    return std::nullopt;
}

} // namespace ExerciseRules
