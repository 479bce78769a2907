// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "results/Levels.h"
#include "services/ControlSpec.h"

#include <array>

// The grade screen as designed, built in this order: the outline first, as a
// backdrop that every control is drawn over.
// Laid out by hand as rows of the design, one control a row.
// clang-format off
namespace classificaformDesign {

inline constexpr WindowSpec window{.name = "classificaform",
                                   .title = "Form1",
                                   .background = 0xC0C0C0,
                                   .clientWidth = 7665,
                                   .clientHeight = 6690,
                                   .fixedSize = true};

inline constexpr QRgb red = 0xFF0000;
inline constexpr QRgb blue = 0x0000FF;

// The controls outside the standings; every label fits its caption.
inline constexpr auto fixedControls = std::to_array<ControlSpec>({
    {.name = "Shape1", .kind = ControlKind::Outline, .left = 45, .top = 225, .width = 7545, .height = 6375,
     .background = blue, .lineWidth = 10},
    {.name = "Label5", .caption = "livello raggiunto nell'ultima serie di domande", .left = 960, .top = 240,
     .width = 5565, .height = 360, .font = {DesignFamily::MsSansSerif, 13.5, 400}, .fit = LabelFit::Caption},
    {.name = "RISULTATO", .caption = "RISULTATO", .left = 1725, .top = 720, .width = 2925, .height = 615,
     .background = 0xFFFF80, .text = blue, .font = {DesignFamily::Arial, 26.25, 700}, .opaque = true,
     .fit = LabelFit::Caption, .align = Qt::AlignHCenter | Qt::AlignTop},
    {.name = "LbNuovoRecord", .caption = "nuovo record", .left = 360, .top = 1665, .width = 3750, .height = 675,
     .text = red, .font = {DesignFamily::Arial, 29.25, 700}, .fit = LabelFit::Caption},
    {.name = "Label2", .caption = "tempo migliore", .left = 4995, .top = 1530, .width = 1695, .height = 285,
     .font = {DesignFamily::Arial, 12, 700}, .fit = LabelFit::Caption},
    {.name = "LbTrecord", .caption = "xxx", .left = 4815, .top = 1800, .width = 720, .height = 510, .text = red,
     .font = {DesignFamily::Arial, 21.75, 700}, .fit = LabelFit::Caption},
    {.name = "Label1", .caption = "secondi", .left = 5760, .top = 1980, .width = 915, .height = 285, .text = red,
     .font = {DesignFamily::Arial, 12, 700}, .fit = LabelFit::Caption},
    {.name = "Command1", .kind = ControlKind::Button, .caption = "PROSEGUI", .left = 540, .top = 5490,
     .width = 6156, .height = 876, .font = {DesignFamily::MsSansSerif, 18, 700}},
});

// Each standings row: its label in the level's colour, right-aligned so that
// the texts line up on the right, then its dots.
inline constexpr std::size_t rowControls = 1 + maxDotsPerRow;

constexpr std::array<ControlSpec, levels.size() * rowControls> standings()
{
    std::array<ControlSpec, levels.size() * rowControls> rows{};
    std::size_t i = 0;
    for (const Level &level : levels) {
        rows[i++] = {.name = level.rowLabelName, .caption = level.rowLabelText, .left = level.rowLabelLeft,
                     .top = level.rowLabelTop, .width = level.rowLabelWidth, .height = rowLabelHeight,
                     .background = level.colour, .text = 0x000000, .font = {DesignFamily::Arial, 13.5, 700},
                     .opaque = true, .align = Qt::AlignRight | Qt::AlignTop};
        for (int dot = 1; dot <= maxDotsPerRow; ++dot)
            rows[i++] = {.name = level.dotsName, .index = dot, .kind = ControlKind::Dot,
                         .left = firstDotLeft + dotPitch * (dot - 1), .top = level.dotsTop, .width = dotSize,
                         .height = dotSize, .background = level.colour};
    }
    return rows;
}

inline constexpr auto standingsControls = standings();

} // namespace classificaformDesign
// clang-format on
