// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "monkey/PupilTally.h"

#include <QEventLoop>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWindow>

#include <array>
#include <atomic>
#include <optional>
#include <random>

class FakeClock;
class FormB;
class QAbstractButton;
class QDialog;
class QWidget;
struct Modulo1;

// A pupil who presses anything: random clicks on whatever is shown (buttons,
// labels, the background), double clicks, keys, the close boxes of the report
// and the grade screen, resizes and minimizing of the exercise screen, clock
// ticks, and now and then the right answer so that sentences and series get
// finished. Input goes through the window system, so modality and the
// feedback pause act on it as they do on a real pupil's.
//
// Each action is posted to the event loop before the previous one runs, so an
// action also comes during whatever the previous one started: the feedback
// second (where everything must be dropped) or the grade screen.
// After every action the screens are checked against a PupilTally fed only
// with which buttons the pupil's input reached. The first failure stops the
// run; run() returns it with the seed and the last actions.
class Monkey : public QObject
{
public:
    Monkey(FormB &form, Modulo1 &state, FakeClock &clock, const int &uscite, int modo, quint64 seed);

    QString run(int actions);
    std::atomic<int> done{0}; // actions performed, read by the watchdog

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Depth
    {
        Idle,
        Feedback,
        Modal
    };

    void step();
    Depth depth() const;
    void act();
    void finish();

    // Actions.
    void clickAt(QWindow *window, QPoint at, bool doubleClick, int afterMs = 1000);
    void inputReturned();
    void clickSomewhere(bool doubleClick);
    void clickButton(QAbstractButton *button, bool doubleClick);
    void pressKey();
    void closeBox();
    void resizeScreen();
    void tick();
    QList<QWidget *> windows() const;
    QList<QAbstractButton *> pressable() const;
    QAbstractButton *named(const QString &name) const;

    // What the pupil's input reached.
    void hook(QWidget *window);
    void released(QAbstractButton *button);
    void gradeShown(QDialog *grade);

    // Checks.
    void check(Depth depth);
    void checkAlways();
    void checkCounts();
    void checkScreen();
    void fail(const QString &what);

    int random(int low, int high);
    void log(const QString &action);

    FormB &m_form;
    Modulo1 &m_state;
    FakeClock &m_clock;
    const int &m_uscite;
    PupilTally m_tally;
    quint64 m_seed;
    std::mt19937_64 m_rng;
    QEventLoop m_loop;
    int m_actions = 0;
    bool m_expectGrade = false;
    bool m_expectView = false;
    int m_expectedUscite = 0;
    bool m_byKey = false;                            // the action in progress is a key
    std::optional<double> m_fineAsked;               // when a key on FINE asked for a second press
    std::optional<std::array<QString, 12>> m_report; // counts shown by the error report
    std::optional<std::pair<QPointer<QWindow>, QPoint>> m_secondClick;
    ulong m_timestamp = 1000;
    QStringList m_recent;
    QString m_failure;
    int m_feedbackActions = 0;
    int m_modalActions = 0;
    int m_grades = 0;
};
