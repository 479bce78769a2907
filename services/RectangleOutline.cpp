// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/RectangleOutline.h"

#include <QPainter>

// Keeps the line's full outer edge in m_line and clips only the widget to the parent, so painting
// and interior() still measure from the unclipped line.
RectangleOutline::RectangleOutline(const QRect &shape, const QColor &colour, int borderPixels, QWidget *parent)
    : QWidget(parent), m_colour(colour), m_borderPixels(borderPixels)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // An odd border's extra pixel falls inside: 5 gives 2 outside, 3 inside.
    const int outside = borderPixels / 2;
    m_line = shape.adjusted(-outside, -outside, outside, outside);
    setGeometry(m_line.intersected(parent->rect()));
}

QRect RectangleOutline::interior() const
{
    const int b = m_borderPixels;
    return m_line.adjusted(b, b, -b, -b);
}

void RectangleOutline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // With m_line's left at -2 and the widget clipped to 0, drawing starts at -2.
    painter.translate(m_line.topLeft() - pos());
    const int b = m_borderPixels;
    const int w = m_line.width();
    const int h = m_line.height();
    painter.fillRect(0, 0, w, b, m_colour);
    painter.fillRect(0, h - b, w, b, m_colour);
    // The sides skip the corners, so a translucent colour is not blended twice.
    painter.fillRect(0, b, b, h - 2 * b, m_colour);
    painter.fillRect(w - b, b, b, h - 2 * b, m_colour);
}
