#pragma once

#include "exercise/ControlSpec.h"

#include <span>

// The exercise screen as designed: its window and every control, in the
// order in which they are built (later rows stack above earlier ones, and the
// buttons take the keyboard focus in this order, VIA first).
namespace FormBDesign {

constexpr const char *caption = "Form1";
constexpr QRgb background = 0x91C691;
constexpr int clientWidth = 12375; // twips
constexpr int clientHeight = 8940;

std::span<const ControlSpec> controls();

} // namespace FormBDesign
