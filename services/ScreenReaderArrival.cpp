// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/ScreenReaderArrival.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

ScreenReaderArrival::ScreenReaderArrival(QObject *parent) : QObject(parent)
{
    QAccessible::installActivationObserver(this);
}

ScreenReaderArrival::~ScreenReaderArrival()
{
    QAccessible::removeActivationObserver(this);
}

void ScreenReaderArrival::accessibilityActiveChanged(bool active)
{
    QPointer<QWidget> window = QApplication::activeWindow();
    if (!active || !window)
        return;
    // Told now, before the bridge exists; its first events go out on the next
    // turn. The bridge tells of an activation that comes from the window
    // system, which this is to the window: no window manager is asked.
    QTimer::singleShot(0, this, [window] {
        if (!window || window != QApplication::activeWindow())
            return;
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(window);
    });
}
