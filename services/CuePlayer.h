// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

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
    // From waiting() to answered() the player waits inside a sound library
    // call for the server (or card): a connection, an upload or a stop. That
    // time is the server's, however busy it is, not the player's.
    virtual void waiting(std::chrono::steady_clock::time_point) = 0;
    virtual void answered(std::chrono::steady_clock::time_point) = 0;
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
    // Where to tell what becomes of each request from now on; false for a
    // player that tells nothing (the default). The trace lasts as long as the
    // program: a sound thread left behind in a frozen server may still tell
    // it something.
    virtual bool trace(CueTrace *) { return false; }
    // Calls done, on any thread, once the cue asked for last has sounded to
    // its end; at once if nothing plays. The program ends so, after its
    // closing cue. A player that lets its cues finish on its own when it is
    // destroyed has nothing to wait for.
    virtual void whenQuiet(std::function<void()> done) { done(); }
};
