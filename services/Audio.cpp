// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/Audio.h"

#include "services/CueNames.h"
#include "services/CuePlayer.h"
#include "services/RandomSource.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

// Turns cue names into file paths and hands them to the player. Preparing and playing both build
// the path with percorso(), so a cue reaches the player as the same string each time.
Audio::Audio(CuePlayer &player, RandomSource &random, QString programFolder)
    : m_player(player), m_random(random),
      m_folder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : std::move(programFolder))
{
    QStringList paths;
    for (const QString &name : cue::all)
        paths.append(percorso(name));
    m_player.prepare(paths);
}

QString Audio::percorso(const QString &name) const
{
    return QDir::toNativeSeparators(m_folder + QLatin1String("/suoni/") + name + QLatin1String(".wav"));
}

void Audio::suona(const QString &name)
{
    m_player.play(percorso(name));
}

// The name passed in has no effect on the choice.
void Audio::suonaesatto(const QString &)
{
    m_random.seedFromClock();
    // The cast drops the fraction: with five recordings, a draw of 0.5 gives 2.5, so index 2, the
    // third name.
    const auto n = static_cast<std::size_t>(m_random.uniform() * cue::rightAnswer.size());
    // A draw is below 1; should a source ever return 1, it still names a file.
    suona(cue::rightAnswer[std::min(n, cue::rightAnswer.size() - 1)]);
}
