// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/CuePlayer.h"

#include <memory>

// Plays cues through the desktop's event-sound library. Each recording is
// uploaded once to the sound server, which then mixes it from its own memory:
// a cue costs the program one small request. Everything that talks to the
// server runs on a sound thread that starts after the first window has been
// drawn, so a missing, slow or frozen server never holds the window, and the
// library is not loaded while the first frame is being built. One per
// program.
class CanberraCuePlayer final : public CuePlayer
{
public:
    CanberraCuePlayer();
    ~CanberraCuePlayer() override;
    void play(const QString &path) override;
    void prepare(const QStringList &paths) override;
    void trace(CueTrace *trace) override;

private:
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};
