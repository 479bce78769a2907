// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/CaptionFrame.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {

// The etched line: a dark and a light one beside it.
constexpr int lineWidth = 2;

} // namespace

CaptionFrame::CaptionFrame(const QString &caption, QWidget *parent) : QWidget(parent), m_caption(caption)
{
    setAutoFillBackground(true);
    if (!caption.isEmpty())
        setAccessibleName(caption);
}

// The part of the frame its container shows: a frame that reaches past the
// edge of its container has its lower and right edges drawn where it is cut.
QRect CaptionFrame::shownRect() const
{
    QRect shown = rect();
    if (const QWidget *container = parentWidget()) {
        shown.setWidth(std::clamp(container->width() - x(), 0, width()));
        shown.setHeight(std::clamp(container->height() - y(), 0, height()));
    }
    return shown;
}

QRect CaptionFrame::heldArea() const
{
    // The lines take the last two rows and columns; a row more keeps a
    // caption clear of them.
    const int top = m_caption.isEmpty() ? lineWidth : QFontMetrics(font()).height();
    return shownRect().adjusted(lineWidth, top, -lineWidth - 1, -lineWidth - 1);
}

// The line runs behind the controls the frame holds: it is not drawn where a
// caption lies, so that no digit of a counter is crossed.
void CaptionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int middle = m_caption.isEmpty() ? 0 : metrics.height() / 2;
    QRegion lineArea(rect());
    for (const QLabel *held : findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (!held->isHidden() && !held->text().isEmpty())
            lineArea -= held->geometry();
    }
    painter.setClipRegion(lineArea);
    const QRect border = shownRect().adjusted(0, middle, -lineWidth, -lineWidth);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(border);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.translated(1, 1));
    painter.setClipping(false);
    if (m_caption.isEmpty())
        return;
    const int gap = metrics.averageCharWidth() / 2;
    const QRect title(metrics.averageCharWidth(), 0, metrics.horizontalAdvance(m_caption) + 2 * gap, metrics.height());
    painter.fillRect(title, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(title, Qt::AlignCenter, m_caption);
}
