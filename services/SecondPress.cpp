// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/SecondPress.h"

#include "services/Clock.h"

#include <QAbstractButton>
#include <QMouseEvent>

#include <chrono>
#include <cmath>
#include <utility>

namespace {

// Rounded up, so that a wait never comes out shorter than the time left: 0.0004 s gives 1 ms,
// where truncation would give 0.
std::chrono::milliseconds inMilliseconds(double seconds)
{
    return std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000.0)));
}

} // namespace

// The button is the parent and so deletes this object with itself; clock is kept by reference and
// must outlive both.
SecondPress::SecondPress(QAbstractButton *button, const Clock &clock) : QObject(button), m_clock(clock)
{
    button->installEventFilter(this);
    m_window.setObjectName(button->objectName() + QStringLiteral("_window"));
    m_window.setSingleShot(true);
    connect(&m_window, &QTimer::timeout, this, &SecondPress::checkWindow);
}

bool SecondPress::meant()
{
    const double now = m_clock.seconds();
    // One press uses up the mark, so a later keyboard press cannot pass as this click.
    const bool byMouse = std::exchange(m_byMouse, false);
    // After a first press at 10.0, one at 12.5 is meant; one at 13.0 starts a new wait, even if
    // the timer has not fired yet.
    if (byMouse || (m_firstPress && now - *m_firstPress < withinSeconds)) {
        m_firstPress.reset();
        m_window.stop();
        return true;
    }
    m_firstPress = now;
    m_window.start(inMilliseconds(withinSeconds));
    return false;
}

void SecondPress::checkWindow()
{
    if (!m_firstPress)
        return;
    const double left = withinSeconds - (m_clock.seconds() - *m_firstPress);
    if (left > 0.0) {
        m_window.start(inMilliseconds(left));
        return;
    }
    // Cleared before the signal, or a first press made by a connected slot would be wiped.
    m_firstPress.reset();
    emit windowEnded();
}

// The filter sees the input before the button turns it into a click.
bool SecondPress::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto *release = static_cast<QMouseEvent *>(event);
        // A release outside the button makes no click, so it must leave no mark behind.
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
