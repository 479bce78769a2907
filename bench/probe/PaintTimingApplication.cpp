// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaintTimingApplication.h"

#include "CpuMeter.h"

#include <QEvent>

// Adds up the thread CPU used while Qt delivers paint and update events, passing all others
// straight on.
bool PaintTimingApplication::notify(QObject *receiver, QEvent *event)
{
    const bool paint = event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest;
    // A 100 us paint inside a 300 us update adds 300, not 400.
    if (!paint || m_painting)
        return QApplication::notify(receiver, event);
    m_painting = true;
    const double start = threadCpuUs();
    const bool handled = QApplication::notify(receiver, event);
    m_paintCpuUs += threadCpuUs() - start;
    m_painting = false;
    return handled;
}
