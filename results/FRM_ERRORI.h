// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <array>

class InputGate;
class QLabel;
class QPushButton;
struct Modulo1;
struct Platform;

// The error report: one row per kind of question, a red count and the row's
// name. Constructing it loads it: the row names are copied from the captions
// of the exercise screen's buttons Com1 .. Com11 (found by object name under
// exerciseScreen). The counts are written by the exercise screen through RR().
// A modeless window of its own: open() shows it (or brings it to the front)
// and returns at once; finished() tells that it has closed. Its buttons take
// the pupil's input through the exercise screen's gate.
//
// It shows centred over the exercise screen, which owns it
// (presentCentredOverOwner; on Wayland as a panel inside it, which is modal
// there: it covers answer buttons that a separate window would not), and
// deletes itself when closed ("CHIUDI FINESTRA" or a window's close box):
// hold it in a QPointer. The layout is fixed in pixels (96 dots per inch),
// not scaled to the display.
class FRM_ERRORI : public QWidget
{
    Q_OBJECT
public:
    FRM_ERRORI(Modulo1 &state, Platform &platform, InputGate &gate, QWidget *exerciseScreen);

    void open();

    // The count label of row k, 1 .. 11.
    QLabel *RR(int k) const;

    // Once the counts are written: what the rows say, put on the button that
    // has the focus, since a screen reader reads that and not the labels.
    void describeCounts();

    static constexpr int rowCount = 11;

signals:
    void finished();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void bindControls();
    void Form_Load(const QWidget *exerciseScreen);
    void Command1_Click();
    void Command2_Click();

    Modulo1 &m_state;
    Platform &m_platform;
    InputGate &m_gate;
    std::array<QLabel *, rowCount> m_RR{};
    std::array<QLabel *, rowCount> m_Lberrori{};
};
