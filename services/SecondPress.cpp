// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/SecondPress.h"

#include "services/Clock.h"

#include <QAbstractButton>
#include <QMouseEvent>

#include <utility>

SecondPress::SecondPress(QAbstractButton *button, const Clock &clock) : QObject(button), m_clock(clock)
{
    button->installEventFilter(this);
}

bool SecondPress::meant()
{
    const double now = m_clock.seconds();
    const bool byMouse = std::exchange(m_byMouse, false);
    if (byMouse || (m_firstPress && now - *m_firstPress < withinSeconds)) {
        m_firstPress.reset();
        return true;
    }
    m_firstPress = now;
    return false;
}

// The filter sees the input before the button turns it into a click.
bool SecondPress::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto *release = static_cast<QMouseEvent *>(event);
        m_byMouse = release->button() == Qt::LeftButton
                    && static_cast<QWidget *>(watched)->rect().contains(release->position().toPoint());
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        m_byMouse = false;
        break;
    default:
        break;
    }
    return false;
}
