// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

#include <optional>

class Clock;
class QAbstractButton;

// A button whose press cannot be undone (FINE loses the run's standings and
// best time) is meant when it is clicked with the mouse, where the pupil
// aimed at it; reached from the keyboard or pressed by a screen reader, it is
// meant only when pressed a second time within a few seconds of the first.
// The few seconds are a state that a timer ends: windowEnded() tells the
// screen that the question it asked has gone unanswered.
class SecondPress final : public QObject
{
    Q_OBJECT
public:
    static constexpr double withinSeconds = 3.0;

    SecondPress(QAbstractButton *button, const Clock &clock);

    // Called from the button's click: whether it takes effect now. A first
    // press that is not meant yet starts the few seconds.
    bool meant();

signals:
    // The few seconds after a first press are over, on the clock, and no
    // second press came.
    void windowEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void checkWindow();

    const Clock &m_clock;
    bool m_byMouse = false;             // the click about to come is a mouse release
    std::optional<double> m_firstPress; // clock reading of the press that asked
    // Ends the few seconds. The clock says when they are over: a timer that
    // fires before that is started again for the rest.
    QTimer m_window{this};
};
