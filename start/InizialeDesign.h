// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/ControlSpec.h"

#include <array>

// The start screen as designed, in the order in which the screen registers
// its controls for scaling.
// Laid out by hand as rows of the design, one control a row.
// clang-format off
namespace InizialeDesign {

inline constexpr WindowSpec window{
    .name = "Iniziale", .title = "Form1", .background = 0x3C50DB, .clientWidth = 11880, .clientHeight = 8535};

// Yellow Bookman Old Style, semibold 600 or heavy 900, centred on the box it
// was drawn in.
constexpr ControlSpec label(std::string_view name, const char *caption, int left, int top, int width, int height,
                            double points, int weight)
{
    return {.name = name, .caption = caption, .left = left, .top = top, .width = width, .height = height,
            .text = 0xFFFF00, .font = {DesignFamily::BookmanOldStyle, points, weight},
            .fit = LabelFit::CentredCaption, .align = Qt::AlignCenter};
}

constexpr ControlSpec button(std::string_view name, const char *caption, int left, int top, int width, int height,
                             QRgb face)
{
    return {.name = name, .kind = ControlKind::Button, .caption = caption, .left = left, .top = top, .width = width,
            .height = height, .background = face, .font = {DesignFamily::MsSansSerif, 24, 700}};
}

inline constexpr auto controls = std::to_array<ControlSpec>({
    label("Label1", "Frasolino", 3660, 5625, 4485, 480, 20.25, 600),
    label("Label2", "NOMI", 5220, 690, 1605, 660, 27.75, 600),
    {.name = "Label5",
     .caption = "Scegli se desideri fare un'analisi comprendente tutte le parti del discorso o solo i nomi.",
     .left = 1695, .top = 1995, .width = 8265, .height = 855, .text = 0xFFFF00,
     .font = {DesignFamily::BookmanOldStyle, 15.75, 600}, .fit = LabelFit::Wrapped,
     .align = Qt::AlignHCenter | Qt::AlignTop},
    label("Label4", "Progetto didattico: gruppo Frasolino", 2835, 6720, 5955, 330, 14.25, 900),
    label("Label6", "Idea originale: gruppo Frasolino", 3060, 6240, 5655, 330, 14.25, 900),
    label("Label3", "Sviluppo del programma: gruppo Frasolino", 2250, 7200, 7425, 330, 14.25, 900),
    button("Command1", "analisi completa", 1920, 3255, 2655, 1065, 0xFFFF80),
    button("Command2", "   solo   nomi", 6960, 3270, 2580, 1065, 0xC0FFC0),
});

} // namespace InizialeDesign
// clang-format on
