// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>

struct Modulo1;
struct Platform;
class QPushButton;
class QTimer;

// The start screen: the program's title and credits, the opening cue and the
// choice of mode. Whatever the pupil does, the exercise screen comes next: one
// of the two mode buttons (which set `modo`), a click on the background or,
// after eight seconds, the timer (both leave `modo` as it is). The start screen
// then unloads itself and never comes back. With a screen reader running, the
// eight seconds start after the time it needs to say the screen, and again
// from each key the pupil presses here.
//
// The start screen does not know the exercise screen: it is handed a factory
// that creates (and so loads) it. The new window owns its own lifetime.
class Iniziale : public QWidget
{
    Q_OBJECT
public:
    using ExerciseFactory = std::function<QWidget *()>;

    // Constructing the screen is its load: registration for scaling, the cue
    // "conga" and the timer.
    Iniziale(Modulo1 &state, Platform &platform, ExerciseFactory createExercise, QWidget *parent = nullptr);

    void Command1_Click();
    void Command2_Click();
    void Form_Click();
    void Timer1_Timer();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    // mode, when the pupil did not choose it, is said as the exercise opens.
    void openExercise(const QString &mode = QString());

    Modulo1 &m_state;
    Platform &m_platform;
    ExerciseFactory m_createExercise;
    QTimer *Timer1;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    bool m_pressedOnBackground = false;
    bool m_unloading = false;
    bool m_spokenTimeGiven = false; // the screen reader's time to speak, granted once
    bool m_activated = false;
};
