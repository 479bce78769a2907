// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QSet>

// Says whether the pupil's input counts, for every window of the program, in
// one place. While the gate is closed (the exercise screen's feedback second)
// nothing counts: the pupil's input to every window is dropped, not queued
// (mouse buttons, the wheel, keys, touch and the close box; painting, timers
// and resizes go on). While a modal window is open, only what reaches that
// window counts. Presses that come by other routes than input events, such as
// a screen reader's button action, are judged by the same rule through
// onClick() and counts().
class InputGate final : public QObject
{
public:
    InputGate() = default;

    void close();
    void open();
    bool isClosed() const { return m_closed; }

    // Whether the pupil's press on target counts now.
    bool counts(const QWidget *target) const;

    // Runs handler on every click of button that counts. A click counts only
    // if its press counted too: a screen reader's action presses at once and
    // clicks 100 ms later, and a mouse button may be released after the gate
    // has opened again; neither may act. A hidden button takes no click.
    template <typename Handler>
    void onClick(QAbstractButton *button, QObject *context, Handler handler)
    {
        connect(button, &QAbstractButton::pressed, context, [this, button] {
            if (counts(button))
                m_droppedPresses.remove(button);
            else
                m_droppedPresses.insert(button);
        });
        connect(button, &QAbstractButton::clicked, context, [this, button, handler] {
            if (m_droppedPresses.remove(button) || button->isHidden() || !counts(button))
                return;
            handler();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_closed = false;
    QSet<const QAbstractButton *> m_droppedPresses;
};
