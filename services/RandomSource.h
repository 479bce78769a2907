// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's one pseudo-random generator, shared by the sentence draw and
// the choice of the right-answer recording. Both reseed it from the clock
// before they draw.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    // Uniform in [0, 1).
    virtual double uniform() = 0;
};
