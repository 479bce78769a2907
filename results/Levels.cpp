#include "results/Levels.h"

#include <algorithm>

int gradeForWrongAnswers(int wrongAnswers)
{
    return std::clamp(5 - wrongAnswers, 1, 5);
}

const Level *levelForVoto(int voto)
{
    const auto found = std::ranges::find(levels, voto, &Level::voto);
    return found == levels.end() ? nullptr : &*found;
}
