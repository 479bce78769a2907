#include "start/CaptionLabel.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

CaptionLabel::CaptionLabel(const QString &caption, Fit fit, QWidget *parent)
    : QLabel(caption, parent)
    , m_fit(fit)
{
    setWordWrap(fit == Fit::WrappedBox);
}

bool CaptionLabel::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    // A hidden label is fitted when it is shown, at the size it is shown in:
    // measuring it at every font it passes through on the way (the design's,
    // then the scaled one) would load each of those fonts for nothing.
    if (event->type() == QEvent::FontChange && isVisible())
        fit();
    return handled;
}

void CaptionLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void CaptionLabel::fit()
{
    if (m_fit == Fit::WrappedBox) {
        const int needed = heightForWidth(width());
        if (needed > height())
            resize(width(), needed);
        return;
    }
    const QSize fitted = sizeHint();
    if (fitted == size())
        return;
    QRect box(QPoint(0, 0), fitted);
    box.moveCenter(geometry().center());
    setGeometry(box);
}

// URW Bookman, our Bookman Old Style, has a light and a demibold face only, so
// the heavy credit lines would look just like the semibold title. A caption
// whose font resolves lighter than asked is drawn with an outline as thick as
// the missing weight.
int CaptionLabel::syntheticWeight() const
{
    if (m_fit != Fit::Caption)
        return 0;
    return qMax(0, font().weight() - QFontInfo(font()).weight());
}

void CaptionLabel::paintEvent(QPaintEvent *event)
{
    const int missing = syntheticWeight();
    if (missing < 100) {
        QLabel::paintEvent(event);
        return;
    }
    const QFontMetricsF metrics(font());
    const QPointF origin((width() - metrics.horizontalAdvance(text())) / 2,
                         (height() - metrics.height()) / 2 + metrics.ascent());
    QPainterPath caption;
    caption.addText(origin, font(), text());
    const QColor ink = palette().color(foregroundRole());
    // A heavy face has stems about 6 % of the em thicker than a demibold one.
    const double thickening = QFontInfo(font()).pixelSize() * 0.06 * missing / 300.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, thickening, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ink);
    painter.drawPath(caption);
}

void CaptionLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void CaptionLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
