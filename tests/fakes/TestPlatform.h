// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Audio.h"
#include "services/Clock.h"
#include "services/CuePlayer.h"
#include "services/Platform.h"
#include "services/RandomSource.h"
#include "services/Ridimschermo.h"

#include <QFileInfo>
#include <QStringList>

#include <chrono>
#include <deque>
#include <random>

// A clock that moves only when the test moves it.
class FakeClock final : public Clock
{
public:
    double seconds() const override { return now; }
    void advance(double s) { now += s; }
    double now = 1000.0;
};

// Hands out the scripted values first, then a fixed-seed sequence, so that a
// test that does not care about chance is still repeatable.
class ScriptedRandom final : public RandomSource
{
public:
    void seedFromClock() override { ++seeds; }
    double uniform() override
    {
        if (!script.empty()) {
            const double r = script.front();
            script.pop_front();
            return r;
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    }
    std::deque<double> script;
    int seeds = 0;
    std::mt19937_64 engine{12345};
};

// Records every file it is asked to play.
class RecordingCuePlayer final : public CuePlayer
{
public:
    void play(const QString &path) override { paths << path; }
    // The cue names played, in order: "premivia", "esatto3", ...
    QStringList cues() const
    {
        QStringList names;
        for (const QString &p : paths)
            names << QFileInfo(p).completeBaseName();
        return names;
    }
    void clear() { paths.clear(); }
    QStringList paths;
};

// Whether the fakes say that a screen reader listens; a test of what it hears
// turns it on.
inline bool fakeScreenReader = false;

// Everything a screen needs from outside, faked, with a zero feedback wait.
struct TestPlatform
{
    FakeClock clock;
    ScriptedRandom random;
    RecordingCuePlayer player;
    Audio audio{player, random, QStringLiteral("/frasolino-test")};
    Ridimschermo ridimschermo;
    Platform platform{
        clock, random, audio, ridimschermo, std::chrono::milliseconds(0), [] { return fakeScreenReader; }};
};
