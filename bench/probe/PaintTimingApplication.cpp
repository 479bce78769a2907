// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaintTimingApplication.h"

#include "CpuMeter.h"

#include <QEvent>

bool PaintTimingApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return QApplication::notify(receiver, event);
    const double start = threadCpuUs();
    const bool handled = QApplication::notify(receiver, event);
    m_paintCpuUs += threadCpuUs() - start;
    return handled;
}
