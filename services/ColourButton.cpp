// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/ColourButton.h"

#include "services/FocusMark.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

// Every role set: a palette change of the window (the exercise screen's
// background after a wrong answer) no longer reaches the button. Each change
// would otherwise make the style draw and cache the button afresh.
void setOwnPalette(QPushButton *button, QPalette pal)
{
    pal.setResolveMask(~QPalette::ResolveMask(0));
    button->setPalette(pal);
}

constexpr int captionFlags = Qt::AlignCenter | Qt::TextWordWrap;

bool fits(const QFont &font, const QRect &room, const QString &caption)
{
    return room.contains(QFontMetrics(font).boundingRect(room, captionFlags, caption));
}

// A caption that does not fit its room even when wrapped (a replacement font
// wider or taller than the designed one) is drawn smaller until it does,
// rather than cut.
QFont fittingFont(QFont font, const QRect &room, const QString &caption)
{
    constexpr double smallest = 6; // points
    while (font.pointSizeF() > smallest && !fits(font, room, caption))
        font.setPointSizeF(std::max(smallest, font.pointSizeF() * 0.92));
    return font;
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
    // The room inside the focus mark, with and without the mark, so that
    // the caption does not move when the focus arrives; a caption too tall
    // for it takes the whole contents area before it is drawn smaller.
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QRect inside = contents.intersected(FocusMark::room(rect()));
    // Measured once when the caption fits, as it does on a designed screen.
    const bool fitsInside = fits(font(), inside, caption);
    const QRect area = fitsInside ? inside : contents;
    painter.setFont(fitsInside ? font() : fittingFont(font(), area, caption));
    painter.drawItemText(area, captionFlags, option.palette, isEnabled(), caption, QPalette::ButtonText);
    if (hasFocus() && FocusMark::shown())
        FocusMark::paint(painter, rect(), face());
}
