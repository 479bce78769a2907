// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/FormBDesign.h"

#include "model/AnswerGroups.h"

#include <array>

// Laid out by hand as rows of the design, one control a row.
// clang-format off
namespace {

// Describes the exercise screen as constant data: where each control sits, its caption, font and
// colours, and whether it starts visible. The small constexpr helpers fill in what rows of one
// kind share, so that a row passes only what differs; controls with a container or other special
// needs are written out in full. The helpers run while the table is compiled, which leaves one
// read-only array that controls() hands out as a view. Nothing here creates a widget or reacts to
// input. A row is known by its name together with its index, so the rows of one control array
// share a name and differ in index.
constexpr DesignFontSpec arial(double points, int weight = 700, bool italic = false)
{
    // The default weight is 700, so a plain arial(12) is bold. The arguments are positional:
    // AVVISO has to repeat 700 to reach the italic flag.
    return {DesignFamily::Arial, points, weight, italic};
}

// Passed where a text must not take the bold default of arial(): the frame of the status bar and
// the question number.
constexpr int regular = 400;
// QRgb holds alpha, red, green and blue from the highest byte down, so 0xC00000 is red 0xC0 with
// no green or blue. The alpha byte is left at 0 in these colours, so they can't be read as opaque
// ARGB values. This one marks the error count and the error percentage.
constexpr QRgb darkRed = 0xC00000;
constexpr QRgb white = 0xFFFFFF;

// The sentence staircase: word i one line below and a little to the right of
// word i - 1; each sized to its word.
constexpr ControlSpec word(int index, int left, int top)
{
    // Designated initialisers must keep the order in which ControlSpec declares its fields, and a
    // field left out takes its default there. The tops step by 360 or 315 against a height of 330,
    // so where the step is 315 neighbouring boxes overlap by 15. Word 22 ends at 7650 + 330 =
    // 7980, just above the status bar at 8040.
    return {.name = "Lbmostra", .index = index, .left = left, .top = top, .width = 75, .height = 330,
            .text = 0x004000, .font = arial(14.25), .fit = LabelFit::Caption};
}

// The summary column: room for two lines, wrapped between words.
constexpr ControlSpec summary(int index, int top, QRgb background)
{
    // Index runs from 1 to 6, matching the seven slots of FormB's display array with slot 0 left
    // empty. Box 1 ends at 495 + 735 = 1230, exactly where box 2 starts; the later boxes step by
    // 720 and so cover the last 15 units of the one before.
    return {.name = "display", .index = index, .left = 10140, .top = top, .width = 2175, .height = 735,
            .background = background, .text = 0x000000, .font = arial(12), .opaque = true, .border = true,
            .fit = LabelFit::Wrapped, .align = Qt::AlignCenter};
}

// Serves VIA directly and the answer buttons through answer(). It takes no container and sets the
// font through arial(), which is why Command8 and FINE, inside the status bar, have rows of their
// own.
constexpr ControlSpec button(std::string_view name, int index, const char *caption, int left, int top, int width,
                             int height, QRgb face, double points = 12)
{
    return {.name = name, .index = index, .kind = ControlKind::Button, .caption = caption, .left = left, .top = top,
            .width = width, .height = height, .background = face, .font = arial(points)};
}

// An answer button, captioned as its group says.
constexpr ControlSpec answer(std::string_view name, int code, int left, int top, int width, int height, QRgb face,
                             double points = 12)
{
    // The code does two jobs: it is the control's index and it selects the caption, so
    // answer("art", 2, ...) makes art 2 with the caption of code 2 in that group. data() passes on
    // only the pointer and drops any length, so the caption text must be zero-terminated, and it
    // must have static storage because the constexpr table keeps its address.
    return button(name, code, ExerciseModel::captionOf(name, code).data(), left, top, width, height, face, points);
}

// to_array counts the rows itself, so one can be added without changing a size. Each frame stands
// before the controls that name it as container; keep that order when moving rows. The position of
// a contained control counts from its container: Lrisposte, at 540 in Frame1, at 1575 in Frame5,
// at 30, lies 2145 from the left of the window. The answer groups occupy the same area on purpose,
// so showing one means hiding the others. MOSTRATEMPO needs no visible flag of its own, since a
// child of the hidden Frame4 isn't shown.
constexpr auto design = std::to_array<ControlSpec>({
    {.name = "AVVISO", .caption = "AVVISO", .width = 12360, .height = 420, .background = 0xC0FFFF, .text = 0xFF0000,
     .font = arial(18, 700, true), .opaque = true, .align = Qt::AlignCenter},
    word(1, 135, 450), word(2, 225, 810), word(3, 315, 1170), word(4, 405, 1530), word(5, 495, 1890),
    word(6, 585, 2250), word(7, 675, 2610), word(8, 765, 2970), word(9, 855, 3330), word(10, 945, 3690),
    word(11, 1035, 4050), word(12, 1125, 4410), word(13, 1215, 4725), word(14, 1305, 5040),
    word(15, 1395, 5355), word(16, 1485, 5670), word(17, 1575, 6030), word(18, 1665, 6390),
    word(19, 1710, 6705), word(20, 1755, 7020), word(21, 1845, 7335), word(22, 1890, 7650),
    summary(1, 495, 0xFFFF00), summary(2, 1230, 0x0000FF), summary(3, 1950, 0x0000FF),
    summary(4, 2670, 0x0000FF), summary(5, 3390, 0x0000FF), summary(6, 4110, 0x0000FF),
    {.name = "gratifica", .left = 8160, .top = 4920, .width = 150, .height = 660, .text = 0xFF0000,
     .font = arial(27.75), .fit = LabelFit::Caption},
    {.name = "FRASE_INTERA_B", .left = 12015, .top = 120, .width = 60, .height = 270, .background = 0xFFFF80,
     .font = arial(11.25), .opaque = true, .fit = LabelFit::Caption, .visible = false, .scaled = false},

    button("VIA", 0, "VIA", 5445, 7110, 6840, 870, 0xC0C0C0, 18),
    answer("Com", 1, 5745, 405, 2100, 645, 0xFFE0C0, 14.25),
    answer("Com", 2, 5760, 1035, 2100, 600, 0xFFC080, 14.25),
    answer("Com", 3, 5760, 1635, 2100, 600, 0xFFFFC0, 14.25),
    answer("Com", 4, 5775, 2235, 2100, 600, 0xFFFF80, 14.25),
    answer("Com", 5, 5775, 2835, 2100, 600, 0x80FF80, 14.25),
    answer("Com", 6, 5715, 3615, 2220, 842, 0xC0C000),
    answer("Com", 7, 5715, 4440, 2220, 842, 0x00FF00),
    answer("Com", 8, 5715, 5280, 2220, 842, 0x8080FF),
    answer("Com", 9, 5715, 6120, 2220, 842, 0xFF00FF),
    answer("art", 1, 5655, 435, 2175, 825, 0xC0FFC0),
    answer("art", 2, 5655, 1215, 2175, 900, 0xFFFFC0),
    answer("art", 3, 5655, 2070, 2175, 915, 0xAE8C62),
    answer("Masfem", 1, 5565, 390, 2355, 1035, 0x808080),
    answer("Masfem", 2, 5565, 1395, 2370, 990, 0x00FF00),
    answer("Singplu", 1, 5625, 435, 2250, 960, 0x00C0C0),
    answer("Singplu", 2, 5610, 1365, 2265, 1095, 0xFFC0C0),
    answer("xy", 1, 5580, 420, 2340, 945, 0xFFFFFF),
    answer("xy", 2, 5580, 1350, 2340, 1005, 0xFF80FF),
    // Above the part-of-speech buttons: right after load both groups are
    // shown disabled, and the pupil sees the first step's two buttons.
    answer("Com", 10, 5400, 405, 2670, 3120, 0xFFFF00, 14.25),
    answer("Com", 11, 5415, 3570, 2655, 3495, 0xFF8080, 14.25),

    // The status bar.
    {.name = "Frame5", .kind = ControlKind::Frame, .left = 30, .top = 8040, .width = 12300, .height = 700,
     .background = 0x0000FF, .font = arial(8.25, regular)},
    {.name = "Lbclock", .container = "Frame5", .caption = "0", .left = 675, .top = 225, .width = 195, .height = 435,
     .text = white, .font = arial(18), .fit = LabelFit::Caption},
    {.name = "Frame1", .kind = ControlKind::Frame, .container = "Frame5", .caption = "risposte", .left = 1575,
     .top = 135, .width = 1350, .height = 650, .font = arial(9.75)},
    {.name = "Lrisposte", .container = "Frame1", .caption = "_", .left = 540, .top = 135, .width = 1275,
     .height = 1380, .font = arial(18), .fit = LabelFit::Caption},
    {.name = "Frame2", .kind = ControlKind::Frame, .container = "Frame5", .caption = "errori", .left = 3015,
     .top = 135, .width = 1230, .height = 650, .text = darkRed, .font = arial(9.75)},
    {.name = "Lerrori", .container = "Frame2", .caption = "_", .left = 405, .top = 135, .width = 795, .height = 435,
     .text = darkRed, .font = arial(18), .fit = LabelFit::Caption},
    {.name = "Frame3", .kind = ControlKind::Frame, .container = "Frame5", .caption = "errori %", .left = 4365,
     .top = 135, .width = 1440, .height = 650, .text = darkRed, .font = arial(9.75)},
    {.name = "Lpercentuale", .container = "Frame3", .caption = "_", .left = 315, .top = 180, .width = 180,
     .height = 360, .text = darkRed, .font = arial(15.75), .fit = LabelFit::Caption,
     .align = Qt::AlignRight | Qt::AlignTop},
    {.name = "Label8", .container = "Frame3", .caption = "%", .left = 1035, .top = 135, .width = 255, .height = 360,
     .text = darkRed, .font = arial(15.75), .fit = LabelFit::Caption},
    {.name = "Label1", .container = "Frame5", .caption = "n° della domanda", .left = 5895, .top = 225,
     .width = 2865, .height = 405, .text = white, .font = arial(18, regular), .fit = LabelFit::Caption},
    {.name = "Command8", .kind = ControlKind::Button, .container = "Frame5", .caption = "mostra errori",
     .left = 8865, .top = 135, .width = 1800, .height = 600, .background = 0xFFC0C0, .font = arial(12)},
    {.name = "FINE", .kind = ControlKind::Button, .container = "Frame5", .caption = "FINE", .left = 10665,
     .top = 135, .width = 1590, .height = 600, .background = 0x00C0C0,
     .font = {DesignFamily::MsSansSerif, 18, 700}},

    // Never shown: handlers address them, the pupil never sees them.
    {.name = "Frame4", .kind = ControlKind::Frame, .caption = "tempo ", .left = 10890, .top = 7560, .width = 1350,
     .height = 735, .font = arial(9.75), .visible = false},
    {.name = "MOSTRATEMPO", .container = "Frame4", .caption = "_", .left = 450, .top = 225, .width = 180,
     .height = 360, .font = arial(15.75), .opaque = true, .fit = LabelFit::Caption},
    {.name = "comaiuto", .kind = ControlKind::Button, .caption = "Aiuto ?", .left = 10980, .top = 7605,
     .width = 1335, .height = 675, .font = arial(12), .visible = false},
});

} // namespace
// clang-format on

std::span<const ControlSpec> FormBDesign::controls()
{
    // The span refers to the array without copying it. The array lives for the whole run, so
    // callers may keep the span or pointers to its rows, but can't change them.
    return design;
}
