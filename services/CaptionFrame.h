// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A frame that holds other controls: an etched border whose top edge runs
// through the middle of its caption, the caption on the frame's own colour at
// the top left, and nothing else drawn inside, so the controls it holds read
// on a plain face. The border is drawn behind the captions it holds and
// along the edges of the part its container shows.
class CaptionFrame : public QWidget
{
    Q_OBJECT
public:
    explicit CaptionFrame(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    // The part of the frame between its caption (or its top line) and its
    // other lines, where a caption it holds is read whole.
    QRect heldArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect shownRect() const;

    QString m_caption;
};
