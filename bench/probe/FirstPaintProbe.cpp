// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirstPaintProbe.h"

#include "Report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

// Filters the whole application's events until the first widget paint, then removes itself and
// reports the time from the event loop.
FirstPaintProbe::FirstPaintProbe(std::function<void(std::int64_t)> painted, QObject *parent)
    : QObject(parent), m_painted(std::move(painted))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
        m_seen = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // With this as context, the call is dropped if the probe is destroyed first.
        QTimer::singleShot(0, this, [this] { m_painted(monotonicNs()); });
    }
    return false;
}
