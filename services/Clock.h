// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Source of elapsed time for the exercise clock, the series time and the
// feedback second. Readings are seconds on a monotonic scale with an arbitrary
// origin: only differences between two readings mean anything, and they never
// go negative, also across midnight or a change of the wall clock.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;
};
