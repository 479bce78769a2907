// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// One dot of the standings: a circle filled and bordered in one colour,
// painted within the widget's rectangle. A decoration: it takes no input.
class FilledCircle : public QWidget
{
    Q_OBJECT
public:
    FilledCircle(const QColor &colour, QWidget *parent);

    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};
