// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

// The floor of an answer: the exercise screen's controls as designed (the
// same buttons, labels and frames, faces, fonts and places, stretched once to
// the window), built from plain Qt widgets with the application's style, and
// a right answer's visible change made with them the plainest way: the
// pressed group disabled and a feedback word shown for the wait, then the
// word cleared, the group hidden, the next one shown, a summary label and
// the counters written. A one-second clock ticks as the screen's does.
class AnswerFloor : public QWidget
{
public:
    explicit AnswerFloor(int waitMs);

    // Stretches every control to the window's size, as the screen's
    // scaling does.
    void fitToWindow();
    QPushButton *nextButton() const;
    int controlCount() const { return int(m_placed.size()); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Placed
    {
        QWidget *widget;
        QRect design; // pixels at the design size
        double points;
    };

    void answer();
    void afterWait();

    std::vector<Placed> m_placed;
    std::vector<std::vector<QPushButton *>> m_groups;
    std::vector<QLabel *> m_summaries;
    QLabel *m_feedback = nullptr;
    QLabel *m_clock = nullptr;
    QLabel *m_answers = nullptr;
    QLabel *m_errors = nullptr;
    QLabel *m_percent = nullptr;
    QTimer m_wait;
    QTimer m_tick;
    std::size_t m_group = 0;
    int m_done = 0;
    int m_seconds = 0;
};
