// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/CuePlayer.h"

// Passes every cue on to the real player and reports when it was asked for
// ("@play <monotonic ns> <path>"), so that a recorded sound can be matched
// with its file and the time split between the handler and the sound path.
class LoggingCuePlayer final : public CuePlayer
{
public:
    explicit LoggingCuePlayer(CuePlayer &player) : m_player(player) {}
    void play(const QString &path) override;
    void prepare(const QStringList &paths) override { m_player.prepare(paths); }

private:
    CuePlayer &m_player;
};
