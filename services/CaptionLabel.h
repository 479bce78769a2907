// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/LabelFit.h"

#include <QFont>
#include <QLabel>

class CaptionFitting;

// A label of a designed screen. It keeps its geometry fitted to its caption
// as its LabelFit says, whatever changes the caption, the font or the box
// (QLabel::setText, the screen-scaling service, a replacement font): the
// label's container tells it when its caption or font has changed, and the
// label measures the new caption once. A new box from outside is fitted when
// the events of the move have been handled, so that a box and a font given in
// one relayout are measured once, with the new font. A hidden label is fitted
// when it is shown, at the size it is shown in. A label sized to its caption
// inside a captioned frame stays between the frame's caption and its lower
// line, drawn smaller where there is not room enough for its font; one over
// the inside of a thick outline stays clear of the outline's line. Inside a
// frame it paints the frame's face behind its caption itself, so that a new
// caption repaints the label alone.
//
// The container must have no layout of its own: the label installs the one
// that tells it of its changes (the screens place their controls by hand).
//
// It handles no mouse event, yet a click on it must not count as a click on
// the window beneath it: it takes the mouse and does nothing with it.
//
// On X11 the window manager frames and maximizes a window only once it is
// mapped, which changes the size its controls are scaled for, and with it
// their fonts: until its window has come on screen, a label takes its box as
// it is and is fitted at the window's first expose, before that is painted,
// so that its caption is measured once, in its final font.
class CaptionLabel : public QLabel
{
    Q_OBJECT
public:
    CaptionLabel(LabelFit fit, QWidget *parent);

    LabelFit fit() const { return m_fit; }
    // A new box and font together, as the screen-scaling service gives them
    // in a relayout: the label is measured once, in the new font, and placed
    // once. A hidden label takes the box as it is, to be fitted when shown.
    void place(const QRect &box, const QFont &font);
    // The box this label was given from outside, which its fitted geometry
    // grows from or is moved within.
    QRect box() const;
    // The weight the caption is drawn with beyond what the font face has.
    int syntheticWeight() const;

    // As QLabel measures a caption, from the measures all caption labels
    // share (see CaptionMeasure).
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    friend class CaptionFitting;
    friend class FitOnScreen;

    bool captionChanged() const;
    void fitToCaption();
    void fitTo(const QRect &box);
    void fitLater();
    bool waitsForScreen() const;
    QRect fitted(const QRect &box);
    bool plainCaption() const;
    QSize captionSize(int width) const;

    LabelFit m_fit;
    QRect m_box;    // the box given from outside
    QRect m_placed; // the geometry this label gave itself last
    bool m_fitPending = false;
    bool m_waitingForScreen = false; // fitted when its window comes on screen
    // What the label was last fitted for.
    QString m_fittedText;
    QFont m_fittedFont;
    Qt::Alignment m_fittedAlignment;
    // The font the caption is drawn in: its own, or a smaller one where a
    // frame that holds it has too little room between its lines.
    QFont m_drawnFont;
};

// While one lives, no caption label is fitted to its caption: a screen's
// builder gives its labels their design font and caption without measuring
// them in it, for the scaling service gives them the font they are shown in
// at once. A label left so is fitted when it is placed, shown, or when a
// caption of its container changes.
class CaptionFittingHeld
{
public:
    CaptionFittingHeld();
    ~CaptionFittingHeld();
    CaptionFittingHeld(const CaptionFittingHeld &) = delete;
    CaptionFittingHeld &operator=(const CaptionFittingHeld &) = delete;
};
