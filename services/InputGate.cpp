// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/InputGate.h"

#include <QApplication>
#include <QEvent>

namespace {

bool isPupilInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
        return true;
    case QEvent::Close:
        // Only the window system's close box; a window may still close itself.
        return event->spontaneous();
    default:
        return false;
    }
}

} // namespace

// The filter is on the application only while the gate is closed, so that
// the pupil's ordinary input pays nothing for it.
void InputGate::close()
{
    if (m_closed)
        return;
    m_closed = true;
    QCoreApplication::instance()->installEventFilter(this);
}

void InputGate::open()
{
    if (!m_closed)
        return;
    m_closed = false;
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputGate::counts(const QWidget *target) const
{
    if (m_closed)
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || target->window() == modal;
}

bool InputGate::eventFilter(QObject *, QEvent *event)
{
    if (!isPupilInput(event))
        return false;
    event->ignore();
    return true;
}
