// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

// What a player has done with the requests, and when by the steady clock:
// told on whichever thread did it. The sound tests line these moments up with
// what the speakers played.
class CueTrace
{
public:
    virtual ~CueTrace() = default;
    // The cue that may still be playing is being stopped.
    virtual void stopping(std::chrono::steady_clock::time_point) = 0;
    // The sound library is being asked to play this file, and took it.
    virtual void starting(const QString &path, std::chrono::steady_clock::time_point) = 0;
    // The player has closed its connection to the sound server or card.
    virtual void closed(std::chrono::steady_clock::time_point) = 0;
};

// Plays one WAV file asynchronously. play() returns at once; a new file cuts
// short the one still playing; a missing or unplayable file is silent.
class CuePlayer
{
public:
    virtual ~CuePlayer() = default;
    virtual void play(const QString &path) = 0;
    // The files that play() will be asked for: a player may load them ahead,
    // in the background. Returns at once.
    virtual void prepare(const QStringList &) {}
    // Where to tell what becomes of each request from now on (nowhere by
    // default). The trace lasts as long as the program: a sound thread left
    // behind in a frozen server may still tell it something.
    virtual void trace(CueTrace *) {}
};
