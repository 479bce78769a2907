/*
 * Works out the error percentage and elapsed seconds, and reads word counts and categories from
 * the sentence bank. Position 0 of a sentence holds its word count and later positions hold
 * categories, so the count and the noun search both go through the bounds check in categoriaDi.
 */
#include "exercise/ExerciseRules.h"

#include "content/Bank.h"
#include "content/Codes.h"

#include <algorithm>
#include <cmath>

namespace ExerciseRules {

int percentualeErrori(int errori, int risposte)
{
    if (risposte <= 0)
        return 0;
    // Rounds down: 1 error in 3 answers gives 33.
    return static_cast<int>(std::floor(static_cast<double>(errori) / static_cast<double>(risposte) * 100.0));
}

int secondiTrascorsi(double dall, double ora)
{
    return static_cast<int>(std::floor(std::max(0.0, ora - dall)));
}

int numeroParole(const Bank &bank, int f)
{
    return std::clamp(categoriaDi(bank, f, 0), 0, bankPositions);
}

int categoriaDi(const Bank &bank, int f, int p)
{
    if (f < 0 || f >= bankRows || p < 0 || p > bankPositions)
        return Categoria::Nessuna;
    return bank.categoria[f][p].value_or(Categoria::Nessuna);
}

std::optional<int> prossimoNome(const Bank &bank, int f, int dopo)
{
    const int n = numeroParole(bank, f);
    for (int p = dopo + 1; p <= n; ++p) {
        if (categoriaDi(bank, f, p) == Categoria::Nome)
            return p;
    }
    return std::nullopt;
}

} // namespace ExerciseRules
