// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "results/Levels.h"

#include <QDialog>

#include <array>

class FilledCircle;
class QLabel;
class QPushButton;
struct Platform;

// The grade screen. Constructing it loads it: it grades the series that just
// ended (state.voto 1..5; 6 grades nothing), updates the standings and the
// best time from the shared state, and fills its labels. Callers show it
// modally with exec() and own it (it does not delete itself); "PROSEGUI"
// starts the next series and closes it.
//
// Closing it any other way (the close box, Escape) also starts the next
// series, so that a series never stays stuck at its last answer. The layout
// is fixed in pixels (96 dots per inch), not scaled to the display.
class classificaform : public QDialog
{
    Q_OBJECT
public:
    classificaform(Modulo1 &state, Platform &platform, QWidget *owner);

    // Shows the screen modally for the pupil's input and returns at once.
    void open() override;

    // Escape and the close box end the screen as "PROSEGUI" does.
    void reject() override;

signals:
    // The screen has closed, once, whichever way.
    void finished();

private:
    void bindControls();
    void Form_Load();
    void Command1_Click();
    void announceRows();

    Modulo1 &m_state;
    Platform &m_platform;
    bool m_finished = false;
    QLabel *RISULTATO = nullptr;
    QLabel *LbNuovoRecord = nullptr;
    QLabel *LbTrecord = nullptr;
    QPushButton *Command1 = nullptr;
    std::array<QLabel *, levels.size()> m_rowLabels{};
    std::array<std::array<FilledCircle *, maxDotsPerRow>, levels.size()> m_dots{};
};
