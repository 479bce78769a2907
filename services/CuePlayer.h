// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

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
    // Calls done, on any thread, once the cue asked for last has sounded to
    // its end; at once if nothing plays. The program ends so, after its
    // closing cue. A player that lets its cues finish on its own when it is
    // destroyed has nothing to wait for.
    virtual void whenQuiet(std::function<void()> done) { done(); }
};
