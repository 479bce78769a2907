// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

// A control as it was designed: Left, Top, Width and Height in twips, and its
// font size in points (0 for a font sized in pixels, which is never scaled).
struct DesignPlacement
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double points = 0;
};

// Where a control goes in a window fx times as wide and fy times as high as
// its design, in pixels, and its font size in points (0: keep the font).
struct ScaledPlacement
{
    QRect geometry;
    double points = 0;
};

// Left and Width follow fx, Top and Height fy. The font follows the smaller
// of the two, so that in a window higher than the design's shape (a 5:4 or a
// portrait screen) the text still fits the width of its control; in a window
// at least as wide as the design's shape that is fy.
ScaledPlacement scalePlacement(const DesignPlacement &design, double fx, double fy);

// Proportional stretching of a screen's controls to its window. A screen
// registers its controls at load; from then on every control sits at its
// design geometry times the ratio of the window's outer size to its outer size
// at registration, as scalePlacement says. One registration at a time: the
// screen that registers last owns it.
class Ridimschermo
{
public:
    int numcontrolli = 0;
    QPointer<QWidget> finestra;
    double larghezzainiziale = 0; // outer width at registration, twips
    double altezzainiziale = 0;   // outer height at registration, twips
    // Index 0 unused; 1 .. numcontrolli hold the registered controls and
    // their design Left, Top, Width, Height (twips) and font size (points).
    std::vector<QPointer<QWidget>> controlli;
    std::vector<double> sinistra, sopra, larghezza, altezza, dimcarattere;

    // Sizes the six tables to 0 .. numcontrolli, discarding what they held.
    void preparaelenco();
    // Maximizes finestra (and makes it fill its screen where nothing honours
    // that), records the design geometry and fits the controls to the screen,
    // then moves the window to the screen's top-left corner.
    void adattaschermo();
    // Places the controls for the window's current outer size.
    void ridimensiona();

    // The whole registration protocol of a screen's load handler:
    // numcontrolli, preparaelenco, finestra, controlli, adattaschermo.
    void registra(QWidget *window, const QList<QWidget *> &controls);

private:
    // numcontrolli, or fewer if the tables were not sized for that many.
    int registeredCount() const;
    QWidget *shownIn() const;
    // Places every registered control for the ratios fx and fy.
    void placeControls(double fx, double fy);
    // Cuts every control at the edge of its container.
    void keepInside();

    // The window's inner size at registration. Its frame is known only once it
    // is shown (X11), so the outer size at registration is this plus the frame
    // as it is now: outer sizes are then always measured the same way.
    QSize m_designInnerSize;
};
