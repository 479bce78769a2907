// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/InputPause.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// A count, not a flag, so that pauses may overlap: with two alive, the end of one leaves 1 and
// active() stays true.
int pauses = 0;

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

InputPause::InputPause()
{
    ++pauses;
    // A filter on the application sees each event before its receiver does. The application object
    // must already exist.
    QCoreApplication::instance()->installEventFilter(this);
}

InputPause::~InputPause()
{
    // The filter needs no removal here: QObject's destructor takes it off.
    --pauses;
}

bool InputPause::active()
{
    return pauses > 0;
}

bool InputPause::eventFilter(QObject *, QEvent *event)
{
    if (!isPupilInput(event))
        return false;
    // A close event starts out accepted; ignoring it tells the window system that the window
    // stays.
    event->ignore();
    return true;
}
