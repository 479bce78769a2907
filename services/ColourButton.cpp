// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/ColourButton.h"

#include "services/FocusMark.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace {

// Every role set: a palette change of the window (the exercise screen's
// background after a wrong answer) no longer reaches the button.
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
// wider or taller than the designed one, a small screen) is drawn smaller
// until it does, rather than cut.
QFont fittingFont(QFont font, const QRect &room, const QString &caption)
{
    constexpr double smallest = 6; // points
    while (font.pointSizeF() > smallest && !fits(font, room, caption))
        font.setPointSizeF(std::max(smallest, font.pointSizeF() * 0.92));
    return font;
}

// The face as the desktop's buttons show a colour: a little lighter the
// darker it is, and a quarter less saturated.
QColor softened(const QColor &face)
{
    const int grey = qGray(face.rgb());
    QColor soft = face.lighter(100 + std::max(1, (180 - grey) / 6));
    soft.setHsv(soft.hsvHue(), soft.hsvSaturation() * 3 / 4, soft.value());
    return soft;
}

QColor mixed(const QColor &a, const QColor &b, int percentOfA)
{
    const auto mix = [percentOfA](int x, int y) { return (x * percentOfA + y * (100 - percentOfA)) / 100; };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// Qt's raster engine hands a blended fill (a gradient, a translucent
// colour) of 96 rows or more to its thread pool: at the first such fill it
// starts a pool of threads, each with its stack and its own heap, and every
// fill then waits for them, for work of microseconds. A band of fewer rows is
// filled on the painting thread; each pixel is computed as before.
void fillInBands(QPainter &painter, const QRect &r, const QBrush &brush)
{
    constexpr int band = 64;
    for (int top = r.top(); top <= r.bottom(); top += band)
        painter.fillRect(QRect(r.left(), top, r.width(), std::min(band, r.bottom() - top + 1)), brush);
}

// A one-pixel frame with its corners cut by `cut` pixels.
void drawFrame(QPainter &painter, const QRect &r, int cut, const QColor &colour)
{
    painter.fillRect(r.left() + cut, r.top(), r.width() - 2 * cut, 1, colour);
    painter.fillRect(r.left() + cut, r.bottom(), r.width() - 2 * cut, 1, colour);
    fillInBands(painter, QRect(r.left(), r.top() + cut, 1, r.height() - 2 * cut), colour);
    fillInBands(painter, QRect(r.right(), r.top() + cut, 1, r.height() - 2 * cut), colour);
}

// The rounded corners of the border, two pixels in radius, blended by hand
// into what lies behind the button and into its face.
void drawCorners(QPainter &painter, const QRect &r, const QColor &border, const QColor &behind, const QColor &face)
{
    const QColor outerBlend = mixed(border, behind, 55);
    const QColor innerBlend = mixed(border, face, 40);
    const int l = r.left(), t = r.top(), ri = r.right(), b = r.bottom();
    for (const QPoint corner : {QPoint(l, t), QPoint(ri, t), QPoint(l, b), QPoint(ri, b)})
        painter.fillRect(corner.x(), corner.y(), 1, 1, behind);
    for (const QPoint p : {QPoint(l + 1, t), QPoint(l, t + 1), QPoint(ri - 1, t), QPoint(ri, t + 1), QPoint(l + 1, b),
                           QPoint(l, b - 1), QPoint(ri - 1, b), QPoint(ri, b - 1)})
        painter.fillRect(p.x(), p.y(), 1, 1, outerBlend);
    for (const QPoint p : {QPoint(l + 1, t + 1), QPoint(ri - 1, t + 1), QPoint(l + 1, b - 1), QPoint(ri - 1, b - 1)})
        painter.fillRect(p.x(), p.y(), 1, 1, innerBlend);
}

} // namespace

ColourButton::ColourButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    // Enter presses the focused button, as Space does, also outside a dialog.
    setAutoDefault(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setOwnPalette(this, palette());
    FocusMark::watchKeyboard();
}

void ColourButton::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter is the desktop screen reader's "where am I". On a
    // busy machine the reader can fail to hold it back in time, and it
    // reaches the button as well: there it must not answer for the pupil.
    if (event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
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

ColourButton::Look ColourButton::look() const
{
    const QPalette &pal = palette();
    const bool live = isEnabled() && !m_greyed;
    const QPalette::ColorGroup group = live ? QPalette::Active : QPalette::Disabled;
    const bool marked = hasFocus() && FocusMark::shown();
    QColor border = pal.color(QPalette::Window).darker(140);
    if (marked) {
        border = pal.color(QPalette::Highlight).darker(125);
        if (border.value() > 160)
            border.setHsl(border.hslHue(), border.hslSaturation(), 160);
    }
    if (!live)
        border = border.lighter(115);
    return {pal.color(group, QPalette::Button).rgb(), pal.color(group, QPalette::ButtonText).rgb(), border.rgb(),
            isDown(), marked};
}

QRect ColourButton::captionRoom() const
{
    // A caption never runs into the focus mark: it keeps a margin inside it,
    // wider on a larger button.
    const int margin = std::clamp(std::min(width(), height()) / 16, 2, 6);
    return FocusMark::room(rect()).adjusted(margin, margin, -margin, -margin);
}

void ColourButton::layOutCaption()
{
    if (text() == m_laidOutText && font() == m_laidOutFont && size() == m_laidOutSize)
        return;
    m_laidOutText = text();
    m_laidOutFont = font();
    m_laidOutSize = size();
    const QRect room = captionRoom();
    m_captionFont = fittingFont(font(), room, text());
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    m_caption.setTextFormat(Qt::PlainText);
    m_caption.setTextOption(option);
    m_caption.setTextWidth(room.width());
    m_caption.setText(text());
    m_caption.prepare(QTransform(), m_captionFont);
}

// The part of the button's rectangle that no sibling stacked above it
// covers at its top or bottom edge: the focus mark is drawn there, whole.
QRect ColourButton::markArea() const
{
    QRect area = rect();
    const QWidget *parent = parentWidget();
    if (!parent)
        return area;
    const QObjectList &siblings = parent->children();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
        if (!above || above->isHidden() || !above->geometry().intersects(geometry()))
            continue;
        const QRect covered = above->geometry().translated(-pos());
        if (covered.top() > 0)
            area.setBottom(std::min(area.bottom(), covered.top() - 1));
        else if (covered.bottom() < height() - 1)
            area.setTop(std::max(area.top(), covered.bottom() + 1));
    }
    return area;
}

void ColourButton::setGreyed(bool greyed)
{
    if (greyed == m_greyed)
        return;
    m_greyed = greyed;
    if (!m_everPainted || look() != m_painted)
        update();
}

bool ColourButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange: {
        // The style asks for hover events to draw a hover look; this
        // button has none.
        const bool handled = QPushButton::event(event);
        setAttribute(Qt::WA_Hover, false);
        return handled;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange: {
        // Qt repaints a button on each of these; here only a changed look does.
        const bool held = testAttribute(Qt::WA_UpdatesDisabled);
        setAttribute(Qt::WA_UpdatesDisabled, true);
        const bool handled = QPushButton::event(event);
        setAttribute(Qt::WA_UpdatesDisabled, held);
        if (!m_everPainted || look() != m_painted)
            update();
        return handled;
    }
    default:
        return QPushButton::event(event);
    }
}

void ColourButton::paintEvent(QPaintEvent *)
{
    layOutCaption();
    const Look now = look();
    m_painted = now;
    m_everPainted = true;

    QPainter painter(this);
    const QRect r = rect();
    const QColor border(now.border);
    // The focused button of a keyboard user is tinted by its border's blue,
    // as the desktop marks the button that Enter presses.
    const QColor base = now.marked ? mixed(softened(QColor(now.face)), border.lighter(130), 90)
                                   : softened(QColor(now.face));
    if (now.down) {
        painter.fillRect(r, base.darker(110));
    } else {
        const QColor resting = base.darker(104);
        QLinearGradient gradient(0, r.top(), 0, r.bottom());
        gradient.setColorAt(0, resting.lighter(124));
        gradient.setColorAt(1, resting.lighter(102));
        fillInBands(painter, r, gradient);
    }
    drawFrame(painter, r.adjusted(1, 1, -1, -1), 1, QColor(255, 255, 255, 30));
    drawFrame(painter, r, 2, border);
    const QWidget *parent = parentWidget();
    const QColor behind = (parent ? parent->palette() : palette()).color(QPalette::Window);
    drawCorners(painter, r, border, behind, base);

    const QRect room = captionRoom();
    const QSizeF laidOut = m_caption.size();
    painter.setPen(QColor(now.text));
    painter.setFont(m_captionFont);
    painter.drawStaticText(QPointF(room.left(), room.top() + (room.height() - laidOut.height()) / 2), m_caption);

    if (now.marked)
        FocusMark::paint(painter, markArea(), QColor(now.face));
}
