#include "exercise/AutoSizeLabel.h"

#include <QEvent>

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

void AutoSizeLabel::fit()
{
    const QSize wanted = sizeHint();
    if (size() != wanted)
        resize(wanted);
}
