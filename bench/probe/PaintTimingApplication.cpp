// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaintTimingApplication.h"

#include "Report.h"

#include <QEvent>

bool PaintTimingApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return QApplication::notify(receiver, event);
    const std::int64_t start = monotonicNs();
    const bool handled = QApplication::notify(receiver, event);
    m_paintNs += monotonicNs() - start;
    return handled;
}
