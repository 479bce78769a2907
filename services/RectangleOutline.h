// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

// A thick rectangle outline around a designed rectangle, drawn as a thick pen
// draws it: the line is centred on the rectangle's edge, half inside and
// half outside. Where the outer half would cross the edge of the window, the
// widget stops at the edge and that part of the line is not drawn, as the
// window would cut it anyway. The interior is not painted, so the controls
// over it show through. A decoration: it takes no input.
class RectangleOutline : public QWidget
{
    Q_OBJECT
public:
    // parent must already have its final size.
    RectangleOutline(const QRect &shape, const QColor &colour, int borderPixels, QWidget *parent);

    QColor colour() const { return m_colour; }
    int borderPixels() const { return m_borderPixels; }
    // The area inside the line, in the parent's coordinates.
    QRect interior() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    int m_borderPixels;
    QRect m_line; // the line's outer edge, in the parent's coordinates
};
