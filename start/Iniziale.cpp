// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start/Iniziale.h"

#include "services/Audio.h"
#include "services/ControlBuilder.h"
#include "services/CueNames.h"
#include "services/Platform.h"
#include "services/Ridimschermo.h"
#include "start/InizialeDesign.h"
#include "state/Modulo1.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int timer1Interval = 8000; // ms
// What a screen reader says as the screen opens (the window, the focused
// button and the instruction) takes it about this long a word at its usual
// rate: the instruction alone is some seven seconds of Italian speech.
constexpr int spokenWordMs = 400;

int wordCount(const QString &text)
{
    return static_cast<int>(text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
}

} // namespace

Iniziale::Iniziale(Modulo1 &state, Platform &platform, ExerciseFactory createExercise, QWidget *parent)
    : QWidget(parent, Qt::Window), m_state(state), m_platform(platform), m_createExercise(std::move(createExercise)),
      Timer1(new QTimer(this))
{
    dressWindow(this, InizialeDesign::window);
    setAccessibleName(QStringLiteral("Frasolino"));
    setAttribute(Qt::WA_DeleteOnClose);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &Iniziale::Timer1_Timer);

    buildControls(InizialeDesign::controls, this);
    Command1 = findChild<QPushButton *>(QStringLiteral("Command1"));
    Command2 = findChild<QPushButton *>(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, &Iniziale::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Iniziale::Command2_Click);
    Command1->installEventFilter(this);
    Command2->installEventFilter(this);
    // The instruction is said with the button that has the focus first.
    Command1->setAccessibleDescription(findChild<QLabel *>(QStringLiteral("Label5"))->text());
    Form_Load();
}

void Iniziale::Form_Load()
{
    m_platform.ridimschermo.registra(this, scaledControls(InizialeDesign::controls, this));
    m_platform.audio.suona(cue::conga);
    Timer1->start(timer1Interval);
}

void Iniziale::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Once the exercise screen has registered, its layout is no business of
    // ours. The resize that the first show hands on carries the design size,
    // which the window is leaving for its screen: the load placed the controls
    // for the screen already, and measuring the captions once more in the
    // design's fonts would only delay the first frame.
    if (m_platform.ridimschermo.finestra == this && isVisible())
        m_platform.ridimschermo.ridimensiona();
}

// Back to the screen (or a screen reader that has only now heard of it):
// the pupil's time to choose starts again, with the reader's time.
void Iniziale::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (m_activated && !m_unloading) {
        m_spokenTimeGiven = false;
        Timer1->start(timer1Interval);
    }
    m_activated = true;
}

void Iniziale::Command1_Click()
{
    if (m_unloading)
        return;
    m_state.modo = 0;
    openExercise();
}

void Iniziale::Command2_Click()
{
    if (m_unloading)
        return;
    m_state.modo = 1;
    openExercise();
}

void Iniziale::Form_Click()
{
    openExercise();
}

// With a screen reader the eight seconds start only once what it says on
// opening has had its time: the first tick grants that time. The reader's
// bridge to the program comes up after the screen has loaded, so it is asked
// here, not at load.
void Iniziale::Timer1_Timer()
{
    if (m_platform.assistiveTechnology() && !m_spokenTimeGiven) {
        m_spokenTimeGiven = true;
        const int words = wordCount(accessibleName()) + wordCount(Command1->text()) + 1 // its role
                          + wordCount(Command1->accessibleDescription());
        Timer1->start(words * spokenWordMs);
        return;
    }
    openExercise(m_state.nounsOnly() ? QStringLiteral("Solo nomi.") : QStringLiteral("Analisi completa."));
}

// A pupil who listens with a screen reader and moves between the two choices
// by key gets the eight seconds again from her last key: hearing the other
// choice takes time of its own.
bool Iniziale::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_platform.assistiveTechnology() && !m_unloading) {
        m_spokenTimeGiven = true;
        Timer1->start(timer1Interval);
    }
    return QWidget::eventFilter(watched, event);
}

void Iniziale::mousePressEvent(QMouseEvent *event)
{
    // Only presses on the background reach here: buttons and labels keep theirs.
    m_pressedOnBackground = event->button() == Qt::LeftButton;
    event->accept();
}

void Iniziale::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressedOnBackground && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressedOnBackground = false;
    event->accept();
    if (click)
        Form_Click();
}

// Loads the exercise screen first (its load registers its own controls for
// scaling in place of ours), shows it, then unloads this screen for good.
void Iniziale::openExercise(const QString &mode)
{
    if (m_unloading)
        return;
    m_unloading = true;
    Timer1->stop();
    if (QWidget *exercise = m_createExercise()) {
        exercise->show();
        // Said first with the control the exercise screen focuses: the pupil
        // did not choose, so she is told what she got.
        if (QWidget *first = exercise->focusWidget(); first && !mode.isEmpty())
            first->setAccessibleDescription(mode + QLatin1Char(' ') + first->accessibleDescription());
    }
    close();
}
