#include "services/CaptionFrame.h"

#include <QPainter>

CaptionFrame::CaptionFrame(const QString &caption, QWidget *parent) : QWidget(parent), m_caption(caption)
{
    setAutoFillBackground(true);
    if (!caption.isEmpty())
        setAccessibleName(caption);
}

void CaptionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int middle = m_caption.isEmpty() ? 0 : metrics.height() / 2;
    const QRect border = rect().adjusted(0, middle, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(border);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.translated(1, 1));
    if (m_caption.isEmpty())
        return;
    const int gap = metrics.averageCharWidth() / 2;
    const QRect title(metrics.averageCharWidth(), 0, metrics.horizontalAdvance(m_caption) + 2 * gap, metrics.height());
    painter.fillRect(title, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(title, Qt::AlignCenter, m_caption);
}
