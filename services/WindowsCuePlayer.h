// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/CuePlayer.h"

#include <memory>

// Plays cues through the system's own PlaySoundW, asynchronously and without
// the default alert for a missing file; a new cue stops the one still playing.
// PlaySoundW may open the file, and the first time the sound device, before it
// returns, so the call is made on a thread of its own: the window never waits
// for a slow disk or sound driver. PlaySoundW does not tell when a sound ends:
// the player knows from the cue's length when it started. What it marks for a
// trace is when it handed a cue over and when its thread ended.
class WindowsCuePlayer final : public CuePlayer
{
public:
    WindowsCuePlayer();
    ~WindowsCuePlayer() override;
    void play(const QString &path) override;
    void whenQuiet(std::function<void()> done) override;
    bool trace(CueTrace *trace) override;

private:
    struct Worker;
    std::shared_ptr<Worker> m_worker;
};
