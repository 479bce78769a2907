// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/ControlSpec.h"

#include <array>

// The error report as designed: a red count and a name for each of the
// eleven kinds of question, then its two buttons.
// Laid out by hand as rows of the design, one control a row.
// clang-format off
namespace FRM_ERRORIDesign {

inline constexpr WindowSpec window{.name = "FRM_ERRORI",
                                   .title = "Form2",
                                   .background = 0xFFC0C0,
                                   .clientWidth = 9495,
                                   .clientHeight = 6765,
                                   .fixedSize = true};

inline constexpr int rowCount = 11;
inline constexpr int rowPitch = 360;

constexpr std::array<ControlSpec, 2 * rowCount + 2> design()
{
    std::array<ControlSpec, 2 * rowCount + 2> rows{};
    for (int k = 1; k <= rowCount; ++k) {
        const bool ninth = k == 9;
        const bool wider = k == 1 || k == 9;
        // The count keeps its box, which holds any count a run can reach:
        // the exercise screen rewrites it. The name is copied in at load
        // and sized to it.
        rows[2 * (k - 1)] = {.name = "RR", .index = k, .caption = "Label1", .left = ninth ? 1170 : 1200,
                             .top = ninth ? 2835 : rowPitch * (k - 1), .width = wider ? 975 : 972,
                             .height = wider ? 375 : 372, .text = 0xFF0000,
                             .font = {DesignFamily::MsSansSerif, 13.5, 700}};
        rows[2 * (k - 1) + 1] = {.name = "Lberrori", .index = k, .caption = "c1", .left = 1560,
                                 .top = rowPitch * (k - 1), .width = 288, .height = 300,
                                 .font = {DesignFamily::MsSansSerif, 12, 700}, .fit = LabelFit::Caption};
    }
    rows[2 * rowCount] = {.name = "Command1", .kind = ControlKind::Button, .caption = "CHIUDI FINESTRA",
                          .left = 4095, .top = 5580, .width = 5250, .height = 1125,
                          .font = {DesignFamily::MsSansSerif, 18, 700}};
    rows[2 * rowCount + 1] = {.name = "Command2", .kind = ControlKind::Button, .caption = "mostra classifica",
                              .left = 180, .top = 5565, .width = 3225, .height = 1140,
                              .font = {DesignFamily::MsSansSerif, 18, 700}};
    return rows;
}

inline constexpr auto controls = design();

} // namespace FRM_ERRORIDesign
// clang-format on
