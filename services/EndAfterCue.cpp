// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/EndAfterCue.h"

#include "services/CuePlayer.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

void endAfterCue(CuePlayer &player, std::chrono::milliseconds bound)
{
    // Hidden, not closed: closing the last window would end the program now.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    const auto end = [] { QCoreApplication::exit(0); };
    QTimer::singleShot(bound, qApp, end);
    player.whenQuiet([end] { QMetaObject::invokeMethod(qApp, end, Qt::QueuedConnection); });
}
