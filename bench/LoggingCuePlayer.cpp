// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoggingCuePlayer.h"

#include "probe/Report.h"

void LoggingCuePlayer::play(const QString &path)
{
    report(QStringLiteral("play"), QString::number(monotonicNs()) + QLatin1Char(' ') + path);
    m_player.play(path);
}
