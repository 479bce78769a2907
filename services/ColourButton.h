// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QStaticText>

// A push button drawn in its own face colour (QPalette::Button, in every
// colour group, so a disabled button keeps it) whose caption wraps onto
// several lines when it is wider than the button, as the designed captions
// ("Preposizione  e locuzione prep.", "analisi completa" in 24 pt) need. A
// caption that fits is drawn on one line with every blank it has; one that
// does not fit even when wrapped is drawn smaller, never cut, and always
// keeps a margin inside the focus mark. Enter presses it as Space does. Once
// the keyboard is in use, the button that has the focus wears the focus mark,
// whole, also where a sibling stacked above overlaps the button's edge.
//
// It paints itself, opaque: a gradient face with a thin rounded border, flat
// and darker while pressed, the border lighter and the caption greyed while
// disabled. The caption is laid out when its text, font or size changes, not
// in every paint. A state change that leaves the look as it was (the pointer
// passing over it, the focus arriving before any key was pressed, an enabled
// state that looks the same) repaints nothing.
class ColourButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ColourButton(const QString &text, QWidget *parent = nullptr);

    void setFace(QColor colour);
    QColor face() const;

    // Greyed, it wears the disabled look while it stays enabled: for a moment
    // in which something else already drops the pupil's input, so that the
    // look says so without telling assistive technology of a state change.
    void setGreyed(bool greyed);

    // The rectangle the caption is laid out in.
    QRect captionRoom() const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Look
    {
        QRgb face = 0;
        QRgb text = 0;
        QRgb border = 0;
        bool down = false;
        bool marked = false;
        bool operator==(const Look &) const = default;
    };

    Look look() const;
    void layOutCaption();
    QRect markArea() const;

    bool m_greyed = false;
    Look m_painted;
    bool m_everPainted = false;
    // The caption as last laid out, and what it was laid out for.
    QStaticText m_caption;
    QFont m_captionFont;
    QString m_laidOutText;
    QFont m_laidOutFont;
    QSize m_laidOutSize;
};
