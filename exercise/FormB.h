// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The exercise screen, where the whole drill takes place.
//
// Owners
// - The shared state Modulo1, one instance for the run, is handed in by
//   reference: the start screen has written `modo` before this screen opens;
//   the grade screen (classificaform) and the error report (FRM_ERRORI) read
//   and reset its counters.
// - FormB owns only its widgets, built from one design table (FormBDesign.cpp)
//   by the one builder (services/ControlBuilder.cpp) and registered with the
//   scaling service (platform.ridimschermo), which places them on load and on
//   every resize.
//
// The road of one answer
// 1. A click (mouse, key or accessibility action) reaches a handler through a
//    connection that ignores hidden buttons and presses made while a handler
//    ran; the HandlerGate drops a handler that arrives while another runs.
// 2. The handler asks the exercise model (ExerciseModel.h) what the press
//    means in its step.
// 3. It plays a cue through platform.audio and shows the feedback for
//    platform.feedbackWait in `flash`.
// 4. `aggiornastatistiche` counts the answer; the twentieth opens the grade
//    screen modally from there.
// 5. The handler applies the rest of the outcome: the next group, the summary
//    label, the move to the next word.
// Where: the first two steps in FirstSteps.cpp, the four noun steps in
// NounSteps.cpp, the sentence draw and the move between words in
// QuestionCycle.cpp, counters, clock and the bar's commands in Statistics.cpp.
//
// Seams
// platform.clock (monotonic seconds), platform.random, platform.audio,
// platform.feedbackWait, and setOnExit for how the program ends.

#include "content/Bank.h"
#include "content/Codes.h"
#include "exercise/ExerciseModel.h"
#include "exercise/HandlerGate.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <array>
#include <functional>
#include <span>
#include <vector>

class CaptionLabel;
class QAbstractButton;
class ColourButton;
class FRM_ERRORI;
class Formaiuto;
class QLabel;
class QTimer;
class SecondPress;
struct Modulo1;
struct Platform;

class FormB : public QWidget
{
    Q_OBJECT
public:
    // Builds every control of the design and loads the screen (Form_Load).
    FormB(Modulo1 &state, Platform &platform, QWidget *parent = nullptr);
    ~FormB() override;

    // How the program ends, after FINE or when the window is closed from
    // outside. By default the application's event loop is left at once.
    void setOnExit(std::function<void()> onExit);

    // The event handlers, one per control event. Each runs to completion; one
    // that arrives while another runs is dropped.
    void VIA_Click();
    void Com10_Click();
    void Com11_Click();
    void com_Click(int index);
    void art_Click(int index);
    void Masfem_Click(int index);
    void Singplu_Click(int index);
    void xy_Click(int index);
    void Command8_Click();
    void FINE_Click();
    void comaiuto_Click();
    void Timer1_Timer();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void bindControls();
    void connectControls();
    void Form_Load();
    void Form_Resize();

    // Question cycle.
    void azzerapulsanti();
    void flash(const QString &text);
    void classifica(qint16 e);
    void prossimaparola();
    void frasecompletata();
    void drawSentence();
    void showSentence();
    void colourWord(int i, QColor colour);
    void showPartsOfSpeech(int first, int last);
    void enablePartsOfSpeech(bool enabled);

    // Steps: each handler applies the model's outcome to the widgets.
    void variabilityStep(int code);
    void nounStep(ExerciseModel::Step step, int index);
    void wrongAnswer(const ExerciseModel::Outcome &outcome);
    void finishWord(const ExerciseModel::Outcome &outcome); // after a word's last answer
    void showConfirmation(const ExerciseModel::Outcome &outcome, const ColourButton *pressed);
    void updateWordTime();

    // Scores and clock.
    void aggiornastatistiche();
    void sayCounters();

    void setBackground(QColor colour);
    void restoreFocus();
    // Every answer button in the order the focus walks them, shown or not.
    std::vector<QWidget *> answerButtons() const;
    void askForSecondFine();
    // The answer buttons of a noun step; none for the other steps.
    std::span<ColourButton *const> buttonsOf(ExerciseModel::Step step) const;

    Modulo1 &m_state;
    Platform &m_platform;
    HandlerGate m_gate;
    QSet<const QAbstractButton *> m_droppedPresses; // pressed while a handler ran
    std::function<void()> m_onExit;
    SecondPress *m_finePress = nullptr; // FINE from the keyboard takes a second press
    QPointer<FRM_ERRORI> m_errorReport;
    QPointer<Formaiuto> m_help;

    // The controls, by their design names; arrays count from 1. Com 1 to 9
    // are the part-of-speech buttons, Com 10 and 11 the first step's Com10
    // and Com11.
    QLabel *AVVISO = nullptr;
    CaptionLabel *gratifica = nullptr;
    std::array<CaptionLabel *, bankPositions + 1> Lbmostra{};
    std::array<QLabel *, 7> display{};
    std::array<ColourButton *, Risposta::ParteInvariabile + 1> Com{};
    std::array<ColourButton *, 4> art{};
    std::array<ColourButton *, 3> Masfem{};
    std::array<ColourButton *, 3> Singplu{};
    std::array<ColourButton *, 3> xy{};
    ColourButton *VIA = nullptr;
    ColourButton *Command8 = nullptr;
    ColourButton *FINE = nullptr;
    ColourButton *comaiuto = nullptr;
    CaptionLabel *Lbclock = nullptr;
    CaptionLabel *Lrisposte = nullptr;
    CaptionLabel *Lerrori = nullptr;
    CaptionLabel *Lpercentuale = nullptr;
    CaptionLabel *Label1 = nullptr;
    CaptionLabel *MOSTRATEMPO = nullptr;
    QTimer *Timer1 = nullptr;
};
