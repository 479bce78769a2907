#include "services/ColourButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

ColourButton::ColourButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    // Enter presses the focused button, as Space does, also outside a dialog.
    setAutoDefault(true);
}

void ColourButton::setFace(QColor colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Button, colour);
    setPalette(pal);
}

QColor ColourButton::face() const
{
    return palette().color(QPalette::Button);
}

void ColourButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap, option.palette, isEnabled(), caption,
                         QPalette::ButtonText);
}
