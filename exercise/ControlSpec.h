#pragma once

#include "services/DesignFont.h"

#include <QRgb>

#include <optional>
#include <string_view>

// One control of a screen as designed. Geometry is in twips, Left and Top
// within the container (the window when `container` is empty). A colour that
// is not set leaves the system's: the button face for backgrounds, the button
// text for text.
enum class ControlKind { Button, Label, Frame };
enum class TextAlign { Left, Center, Right };

struct DesignFontSpec
{
    DesignFamily family = DesignFamily::Arial;
    double points = 8.25;
    int weight = 400;
    bool italic = false;
};

struct ControlSpec
{
    std::string_view name;
    int index = 0; // element of a control array from 1; 0 for a single control
    ControlKind kind = ControlKind::Label;
    std::string_view container;
    const char *caption = ""; // UTF-8
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::optional<QRgb> background;
    std::optional<QRgb> text;
    DesignFontSpec font;
    bool opaque = false;   // labels: fill the rectangle with the background
    bool border = false;   // labels: a single-line border
    bool fitsText = false; // labels: size to the caption
    TextAlign align = TextAlign::Left;
    bool visible = true;
    bool scaled = true; // registered with the screen-scaling service
};
