// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/ControlSpec.h"

#include <span>

// The exercise screen as designed: its window and every control, in the
// order in which they are built (later rows stack above earlier ones, and the
// buttons take the keyboard focus in this order, VIA first).
namespace FormBDesign {

inline constexpr WindowSpec window{
    .name = "FormB", .title = "Form1", .background = 0x91C691, .clientWidth = 12375, .clientHeight = 8940};

std::span<const ControlSpec> controls();

} // namespace FormBDesign
