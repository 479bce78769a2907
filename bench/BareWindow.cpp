// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BareWindow.h"

#include <QLabel>
#include <QPushButton>

// Fills a window with labels and then buttons on a six-column grid, and has the first button write
// its click count into the first label.
BareWindow::BareWindow(int labels, int buttons)
{
    // The start screen's design size, 11880 x 8535 twips.
    resize(792, 569);
    for (int i = 0; i < labels + buttons; ++i) {
        QWidget *control = nullptr;
        if (i < labels) {
            auto *label = new QLabel(QStringLiteral("Etichetta %1").arg(i + 1), this);
            if (!m_firstLabel)
                m_firstLabel = label;
            control = label;
        } else {
            auto *button = new QPushButton(QStringLiteral("Pulsante %1").arg(i + 1), this);
            if (!m_firstButton)
                m_firstButton = button;
            control = button;
        }
        // Control i = 7 falls in column 1, row 1, so at x 145, y 60.
        control->setGeometry(20 + (i % 6) * 125, 20 + (i / 6) * 40, 115, 32);
    }
    // With no labels or no buttons, a pointer is null and nothing is connected.
    if (m_firstLabel && m_firstButton)
        connect(m_firstButton, &QPushButton::clicked, m_firstLabel,
                [this] { m_firstLabel->setText(QString::number(++m_clicks)); });
}
