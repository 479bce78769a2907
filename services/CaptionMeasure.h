// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// What a caption of plain text takes in a font, at a screen resolution: the
// bounding box of its lines laid out with the given text flags (alignment,
// word wrap) in a box `width` wide, and the advance of an "x", which a framed
// label indents its caption by. Text shaping is the dearest part of placing a
// caption label, and the screens show the same captions in the same few
// fonts again and again (a relayout back to a size seen before, the clock's
// digits, the same question in every sentence), so every measure is kept and
// shared by all labels; the oldest are let go once many are kept.
struct CaptionMeasure
{
    QSize box;
    int xAdvance = 0;
};

CaptionMeasure measureCaption(const QString &text, const QFont &font, int dpi, int flags, int width);
