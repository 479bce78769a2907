// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/CueNames.h"

#include <QString>

class CuePlayer;
class RandomSource;

// The sound cues by name: a cue name becomes <program folder>/suoni/<name>.wav.
class Audio
{
public:
    // programFolder defaults to the folder of the running executable. The
    // player is told of the ten recordings at once, so that it can have them
    // ready before they are asked for.
    Audio(CuePlayer &player, RandomSource &random, QString programFolder = {});

    // Starts the cue's recording and returns at once.
    void suona(const QString &name);
    // Starts one of the five right-answer recordings ("esatto", "esatto2" ..
    // "esatto5"), chosen uniformly after reseeding the generator from the clock.
    void suonaesatto(const QString &name);

    // The file that suona(name) plays.
    QString percorso(const QString &name) const;

private:
    CuePlayer &m_player;
    RandomSource &m_random;
    QString m_folder;
};
