#include "services/ColourButton.h"

#include "services/FocusMark.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// Every role set: a palette change of the window (the exercise screen's
// background after a wrong answer) no longer reaches the button. Each change
// would otherwise make the style draw and cache the button afresh.
void setOwnPalette(QPushButton *button, QPalette pal)
{
    pal.setResolveMask(~QPalette::ResolveMask(0));
    button->setPalette(pal);
}

} // namespace

ColourButton::ColourButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    // Enter presses the focused button, as Space does, also outside a dialog.
    setAutoDefault(true);
    setOwnPalette(this, palette());
    FocusMark::watchKeyboard();
}

void ColourButton::setFace(QColor colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Button, colour);
    setOwnPalette(this, pal);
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
    // The same room with and without the focus mark, so that the caption
    // does not move when the focus arrives.
    const QRect area =
        style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).intersected(FocusMark::room(rect()));
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap, option.palette, isEnabled(), caption,
                         QPalette::ButtonText);
    if (hasFocus() && FocusMark::shown())
        FocusMark::paint(painter, rect(), face());
}
