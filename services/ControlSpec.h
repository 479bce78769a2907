// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/DesignFont.h"
#include "services/LabelFit.h"

#include <QRgb>
#include <qnamespace.h>

#include <optional>
#include <string_view>

// One control of a screen as designed. Geometry is in twips, Left and Top
// within the container (the window when `container` is empty). A colour that
// is not set leaves the system's: the button face for backgrounds, the window
// text for text.
enum class ControlKind
{
    Button,  // a push button in its own face colour (`background`)
    Label,   // a caption; `fit` says how it meets a caption larger than its box
    Frame,   // a captioned frame that holds other controls
    Outline, // a thick rectangle outline in `background`, `lineWidth` pixels, behind everything
    Dot,     // a filled circle in `background`
};

struct DesignFontSpec
{
    DesignFamily family = DesignFamily::Arial;
    double points = 8.25;
    int weight = 400;
    bool italic = false;
};

struct ControlSpec
{
    std::string_view name{};
    int index = 0; // element of a control array from 1; 0 for a single control
    ControlKind kind = ControlKind::Label;
    std::string_view container{};
    const char *caption = ""; // UTF-8
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::optional<QRgb> background{};
    std::optional<QRgb> text{};
    DesignFontSpec font{};
    bool opaque = false; // labels: fill the rectangle with the background
    bool border = false; // labels: a single-line border
    LabelFit fit = LabelFit::Box;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool visible = true;
    bool scaled = true; // registered with the screen-scaling service
    int lineWidth = 0;  // outlines, in pixels
};

// A window as designed: its object name, title, face and client size.
struct WindowSpec
{
    const char *name = "";
    const char *title = "";
    QRgb background = 0;
    int clientWidth = 0; // twips
    int clientHeight = 0;
    bool fixedSize = false; // the results screens keep their design size
};
