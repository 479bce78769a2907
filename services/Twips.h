#pragma once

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
