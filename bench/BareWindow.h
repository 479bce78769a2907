// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The baseline's window: a bare Qt Widgets window, of the start screen's
// design size, with the given numbers of absolutely placed labels and
// buttons. A click on the first button writes one caption, the least a
// handler can do.
class BareWindow : public QWidget
{
public:
    BareWindow(int labels, int buttons);

    QLabel *firstLabel() const { return m_firstLabel; }
    QPushButton *firstButton() const { return m_firstButton; }

private:
    QLabel *m_firstLabel = nullptr;
    QPushButton *m_firstButton = nullptr;
    int m_clicks = 0;
};
