#pragma once

#include "services/DesignFont.h"

#include <QRgb>

#include <optional>

class QLabel;
class QRect;
class QPushButton;
class QWidget;

// One label of a results screen as designed: geometry in twips within the
// window's client area, font, colours (none: the default text colour, or no
// background of its own) and whether it sizes itself to its caption.
struct DesignLabel
{
    const char *name;
    const char *caption;
    int left;
    int top;
    int width;
    int height;
    DesignFamily family;
    double points;
    int weight;
    std::optional<QRgb> textColour;
    std::optional<QRgb> background;
    Qt::Alignment alignment;
    bool fitsCaption;
};

struct DesignButton
{
    const char *name;
    const char *caption;
    int left;
    int top;
    int width;
    int height;
    DesignFamily family;
    double points;
    int weight;
};

// A control's rectangle in pixels from its design in twips. The edges are
// converted, not the sizes, so that controls designed to end at one edge
// still end at one pixel.
QRect designRect(int left, int top, int width, int height);

QLabel *buildLabel(const DesignLabel &design, QWidget *parent);
QPushButton *buildButton(const DesignButton &design, QWidget *parent);

// A label's background colour as a pupil sees it: its own fill.
void setLabelBackground(QLabel *label, QRgb colour);

// Sizes a label that fits its caption to the caption, keeping its top left.
void fitToCaption(QLabel *label);
