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
    // Once the exercise screen has registered, its layout is no business of ours.
    if (m_platform.ridimschermo.finestra == this)
        m_platform.ridimschermo.ridimensiona();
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

void Iniziale::Timer1_Timer()
{
    openExercise();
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
void Iniziale::openExercise()
{
    if (m_unloading)
        return;
    m_unloading = true;
    Timer1->stop();
    if (QWidget *exercise = m_createExercise())
        exercise->show();
    close();
}
