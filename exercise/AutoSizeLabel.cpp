#include "exercise/AutoSizeLabel.h"

#include <QEvent>

#include <algorithm>

void AutoSizeLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fit();
}

void AutoSizeLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

void AutoSizeLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

// An empty caption takes no room, so that it cannot catch a click meant for a
// button beneath it. A caption that cannot shrink any further (a window a few
// pixels high) is cut at the edge of the label's container.
void AutoSizeLabel::fit()
{
    QSize wanted = text().isEmpty() ? QSize(0, 0) : sizeHint();
    if (const QWidget *container = parentWidget())
        wanted = wanted.boundedTo(QSize(std::max(0, container->width() - x()), std::max(0, container->height() - y())));
    if (size() != wanted)
        resize(wanted);
}
