// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button drawn in its own face colour (QPalette::Button, in every
// colour group, so a disabled button keeps it) whose caption wraps onto
// several lines when it is wider than the button, as the designed captions
// ("Preposizione  e locuzione prep.", "analisi completa" in 24 pt) need. A
// caption that fits is drawn on one line with every blank it has; one that
// does not fit even when wrapped is drawn smaller, never cut. Enter
// presses it as Space does. Once the keyboard is in use, the button that has
// the focus wears the focus mark.
class ColourButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ColourButton(const QString &text, QWidget *parent = nullptr);

    void setFace(QColor colour);
    QColor face() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
