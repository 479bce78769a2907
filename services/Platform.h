// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

#include <chrono>

class Audio;
class Clock;
class RandomSource;
class Ridimschermo;

// What the screens take from the world outside the program: time, chance,
// sound and the scaling service, the length of the feedback wait, and
// whether assistive technology such as a screen reader is listening (the
// texts for it are made only then). The
// program passes the real ones (RealPlatform); tests pass fakes.
struct Platform
{
    Clock &clock;
    RandomSource &random;
    Audio &audio;
    Ridimschermo &ridimschermo;
    std::chrono::milliseconds feedbackWait{1000};
    bool (*assistiveTechnology)() = &QAccessible::isActive;
};
