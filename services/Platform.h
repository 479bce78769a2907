// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

class Audio;
class Clock;
class RandomSource;
class Ridimschermo;

// Whether a screen reader or other assistive technology is listening to the
// program now (Qt's accessibility is active).
bool assistiveTechnologyListening();

// What the screens take from the world outside the program: time, chance,
// sound and the scaling service, plus the length of the feedback wait and
// whether a screen reader listens. The
// program passes the real ones (RealPlatform); tests pass fakes.
struct Platform
{
    Clock &clock;
    RandomSource &random;
    Audio &audio;
    Ridimschermo &ridimschermo;
    std::chrono::milliseconds feedbackWait{1000};
    bool (*assistiveTechnology)() = &assistiveTechnologyListening;
};
