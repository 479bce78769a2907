// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QtGlobal>

// Design geometry is written in twips, 1/1440 inch: 15 twips make one pixel at
// 96 dots per inch, the resolution the screens were drawn for.
constexpr double twipsPerPixel = 15.0;

constexpr int twipsToPixels(double twips)
{
    return qRound(twips / twipsPerPixel);
}

constexpr double pixelsToTwips(double pixels)
{
    return pixels * twipsPerPixel;
}

// A control's rectangle in pixels from its design in twips. The edges are
// converted, not the sizes, so that controls designed to end at one edge
// still end at one pixel.
constexpr QRect twipsToRect(double left, double top, double width, double height)
{
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    return {x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y};
}
