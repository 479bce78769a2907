// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/RandomSource.h"

#include <random>

// The real generator: a Mersenne Twister seeded from the high-resolution clock.
class ClockSeededRandom final : public RandomSource
{
public:
    void seedFromClock() override;
    double uniform() override;

private:
    std::mt19937_64 m_engine{std::random_device{}()};
};
