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
// 1. A click (mouse, key or accessibility action) reaches its handler through
//    the connections of FormB.cpp, which go through the InputGate
//    (services/InputGate.h): the one place that says whether the pupil's
//    input counts. Nothing counts during the feedback second; while a modal
//    window is open, only what reaches it; a hidden button takes no click.
// 2. The handler (Answer.cpp) asks the exercise model (model/ExerciseModel.h,
//    which reads the answer groups of model/AnswerGroups.h and the bank
//    look-ups of model/ExerciseRules.h) what the press means in its step:
//    an Outcome.
// 3. It plays a cue through platform.audio, and `flash` (QuestionCycle.cpp)
//    shows the feedback text and closes the gate; what the outcome changes
//    where the pupil neither sees nor hears it (prepareOutcome, Answer.cpp)
//    changes now, so that a screen reader has gone through it before the
//    next question. The feedback second is a state of the screen, not a
//    wait: the handler returns, the window paints, the clock ticks, and a
//    QTimer of platform.feedbackWait ends it.
// 4. When it fires (feedbackOver, QuestionCycle.cpp; countAnswer,
//    Answer.cpp), a wrong answer is charged and `aggiornastatistiche`
//    (Statistics.cpp) counts the answer. The twentieth shows the counters
//    and opens the grade screen (results/classificaform.h) with open() in
//    `classifica` (QuestionCycle.cpp); the answer goes on when it reports
//    finished().
// 5. finishAnswer (Answer.cpp) shows the rest of the outcome: the group
//    offered next, the move to the next word or the end of the sentence
//    (`prossimaparola`, `frasecompletata`, QuestionCycle.cpp).
// 6. restoreFocus (FormB.cpp) gives the focus to the first button the pupil
//    can press now; while assistive technology is active (platform
//    .assistiveTechnology) it carries the text that ScreenReader.cpp makes
//    from the outcome's News, said through services/SpokenFocus.h. The
//    counters and the summary label follow, then outcomeShown() is emitted.
// VIA (QuestionCycle.cpp) takes the same road without the feedback second:
// the model's outcome for a new sentence is shown at once.
//
// Seams
// platform.clock (monotonic seconds), platform.random, platform.audio,
// platform.feedbackWait, platform.assistiveTechnology, platform.speech
// (read-aloud mode: the voice is told each outcome's news; F5 reads them
// again), and setOnExit for how the program ends.

#include "content/Bank.h"
#include "content/Codes.h"
#include "model/ExerciseModel.h"
#include "services/InputGate.h"
#include "services/Platform.h"
#include "services/ReadAloud.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class CaptionLabel;
class QAbstractButton;
class ColourButton;
class FRM_ERRORI;
class Formaiuto;
class QLabel;
class SecondPress;
class classificaform;
struct Modulo1;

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

    // The event handlers, one per control event. One whose input does not
    // count (during the feedback second, or under a modal window) does
    // nothing.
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

    // True while an answer is on its road: its feedback second, or the grade
    // screen it opened.
    bool answering() const { return m_road.has_value(); }

signals:
    // An outcome (of an answer, or of VIA's new sentence) has been shown to
    // its end and the pupil may answer again: what a voice must say is in
    // its news.
    void outcomeShown(const ExerciseModel::Outcome &outcome);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void bindControls();
    void connectControls();
    void connectReadAloud();
    void Form_Load();
    void Form_Resize();

    // Question cycle.
    void azzerapulsanti();
    void flash(const QString &text);
    void feedbackOver();
    void classifica(qint16 e);
    void prossimaparola();
    void frasecompletata();
    void drawSentence();
    void showSentence();
    void colourWord(int i, QColor colour);
    void markWordToClassify(int posizione, bool asking);
    void showPartsOfSpeech(int first, int last);
    void enablePartsOfSpeech(bool enabled);
    void greyAnswerButtons(bool greyed);

    // The road of an answer; the handlers of every step take it.
    void answer(ExerciseModel::Step step, int code);
    void countAnswer();
    // countersShown: the counters of the answer are on screen already.
    void finishAnswer(bool countersShown);
    void offer(const ExerciseModel::Outcome &outcome);
    void prepareOutcome(const ExerciseModel::Outcome &outcome);
    void writeConfirmation(const ExerciseModel::Outcome &outcome);
    void finishWord(const ExerciseModel::Outcome &outcome); // after a word's last answer
    void updateWordTime();

    // Scores and clock.
    void aggiornastatistiche();
    void showCounters();
    void sayCounters();

    // Whether a screen reader listens, so that its texts are worth making.
    bool screenReading() const { return m_platform.assistiveTechnology(); }
    void setBackground(QColor colour);
    void restoreFocus(const ExerciseModel::Outcome *shown = nullptr);
    // Every answer button in the order the focus walks them, shown or not.
    std::vector<QWidget *> answerButtons() const;
    void askForSecondFine();
    void dropFineAsk();
    // The group of the answer table that button belongs to; none for VIA.
    const ExerciseModel::AnswerGroup *groupOf(const QWidget *button) const;
    // The word being classified (at posizione, by default the one the
    // sentence is at), as a screen reader says it.
    QString wordSaid() const;
    QString wordSaid(int posizione) const;
    void describeNextFocus(const ExerciseModel::Outcome &outcome);
    // The buttons of a group of the answer table, in the order of their codes.
    std::span<ColourButton *const> buttonsOf(const ExerciseModel::AnswerGroup &group) const;
    ColourButton *answerButton(ExerciseModel::Step step, int code) const;

    Modulo1 &m_state;
    Platform &m_platform;
    InputGate m_gate;
    QTimer m_feedback;                            // the feedback second
    std::optional<ExerciseModel::Outcome> m_road; // the answer on its road
    ReadAloud m_readAloud;
    std::function<void()> m_onExit;
    SecondPress *m_finePress = nullptr; // FINE from the keyboard takes a second press
    QPointer<FRM_ERRORI> m_errorReport;
    QPointer<classificaform> m_grade;
    QPointer<Formaiuto> m_help;
    QPointer<QWidget> m_describedAhead; // the button described for the end of the feedback second

    // The controls, by their design names; arrays count from 1. Com 1 to 9
    // are the part-of-speech buttons, Com 10 and 11 the first step's Com10
    // and Com11.
    QLabel *AVVISO = nullptr;
    CaptionLabel *gratifica = nullptr;
    std::array<CaptionLabel *, bankPositions + 1> Lbmostra{};
    std::array<QLabel *, 7> display{};
    std::array<ColourButton *, Risposta::ParteInvariabile + 1> Com{};
    // The buttons of each group of the answer table (Com, art, Masfem,
    // Singplu, xy), by the group's place in it.
    std::array<std::vector<ColourButton *>, ExerciseModel::answerGroups.size()> m_answerButtons;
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
