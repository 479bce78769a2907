// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/ClockSeededRandom.h"

#include <chrono>

void ClockSeededRandom::seedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_engine.seed(static_cast<std::mt19937_64::result_type>(ticks));
}

double ClockSeededRandom::uniform()
{
    // generate_canonical can return exactly 1.0 with some libstdc++ versions;
    // the draws multiply by a count and take the integer part, so 1.0 would
    // index one past the end.
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    double r = dist(m_engine);
    return r < 1.0 ? r : 0.0;
}
