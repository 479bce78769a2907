#include "exercise/FormBDesign.h"

#include <array>

namespace {

constexpr DesignFontSpec arial(double points, int weight = 700, bool italic = false)
{
    return {DesignFamily::Arial, points, weight, italic};
}

constexpr int bold = 700;
constexpr int regular = 400;

constexpr ControlSpec button(std::string_view name, int index, const char *caption, int left, int top, int width,
                             int height, QRgb face, DesignFontSpec font)
{
    ControlSpec c;
    c.name = name;
    c.index = index;
    c.kind = ControlKind::Button;
    c.caption = caption;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.background = face;
    c.font = font;
    return c;
}

constexpr ControlSpec inFrame(ControlSpec c, std::string_view container)
{
    c.container = container;
    return c;
}

constexpr ControlSpec hidden(ControlSpec c)
{
    c.visible = false;
    return c;
}

// A transparent label sized to its text.
constexpr ControlSpec fittedLabel(std::string_view name, const char *caption, int left, int top, int width,
                                  int height, std::optional<QRgb> text, DesignFontSpec font)
{
    ControlSpec c;
    c.name = name;
    c.caption = caption;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.text = text;
    c.font = font;
    c.fitsText = true;
    return c;
}

constexpr ControlSpec frame(std::string_view name, const char *caption, int left, int top, int width, int height,
                            std::optional<QRgb> background, std::optional<QRgb> text, DesignFontSpec font)
{
    ControlSpec c;
    c.name = name;
    c.kind = ControlKind::Frame;
    c.caption = caption;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.background = background;
    c.text = text;
    c.font = font;
    return c;
}

// The sentence staircase: word i one line below and a little to the right of
// word i - 1.
constexpr ControlSpec word(int index, int left, int top)
{
    ControlSpec c = fittedLabel("Lbmostra", "", left, top, 75, 330, 0x004000, arial(14.25));
    c.index = index;
    return c;
}

constexpr ControlSpec summary(int index, int top, QRgb background)
{
    ControlSpec c;
    c.name = "display";
    c.index = index;
    c.left = 10140;
    c.top = top;
    c.width = 2175;
    c.height = 735;
    c.background = background;
    c.text = 0x000000;
    c.font = arial(12);
    c.opaque = true;
    c.border = true;
    c.align = TextAlign::Center;
    return c;
}

constexpr ControlSpec avviso()
{
    ControlSpec c;
    c.name = "AVVISO";
    c.caption = "AVVISO";
    c.width = 12360;
    c.height = 420;
    c.background = 0xC0FFFF;
    c.text = 0xFF0000;
    c.font = arial(18, bold, true);
    c.opaque = true;
    c.align = TextAlign::Center;
    return c;
}

constexpr ControlSpec opaque(ControlSpec c, std::optional<QRgb> background)
{
    c.opaque = true;
    c.background = background;
    return c;
}

constexpr ControlSpec rightAligned(ControlSpec c)
{
    c.align = TextAlign::Right;
    return c;
}

constexpr ControlSpec standardFace(ControlSpec c)
{
    // Assigned an empty colour rather than reset(): Clang 14 will not copy, in a
    // constant expression, an optional whose value was destroyed by reset().
    c.background = {};
    return c;
}

constexpr ControlSpec unscaled(ControlSpec c)
{
    c.scaled = false;
    return c;
}

constexpr QRgb darkRed = 0xC00000;
constexpr QRgb white = 0xFFFFFF;

constexpr auto design = std::to_array<ControlSpec>({
    avviso(),
    word(1, 135, 450), word(2, 225, 810), word(3, 315, 1170), word(4, 405, 1530), word(5, 495, 1890),
    word(6, 585, 2250), word(7, 675, 2610), word(8, 765, 2970), word(9, 855, 3330), word(10, 945, 3690),
    word(11, 1035, 4050), word(12, 1125, 4410), word(13, 1215, 4725), word(14, 1305, 5040),
    word(15, 1395, 5355), word(16, 1485, 5670), word(17, 1575, 6030), word(18, 1665, 6390),
    word(19, 1710, 6705), word(20, 1755, 7020), word(21, 1845, 7335), word(22, 1890, 7650),
    summary(1, 495, 0xFFFF00), summary(2, 1230, 0x0000FF), summary(3, 1950, 0x0000FF),
    summary(4, 2670, 0x0000FF), summary(5, 3390, 0x0000FF), summary(6, 4110, 0x0000FF),
    fittedLabel("gratifica", "", 8160, 4920, 150, 660, 0xFF0000, arial(27.75)),
    unscaled(hidden(opaque(fittedLabel("FRASE_INTERA_B", "", 12015, 120, 60, 270, {}, arial(11.25)), 0xFFFF80))),

    button("VIA", 0, "VIA", 5445, 7110, 6840, 870, 0xC0C0C0, arial(18)),
    button("Com", 1, "Articolo", 5745, 405, 2100, 645, 0xFFE0C0, arial(14.25)),
    button("Com", 2, "Nome", 5760, 1035, 2100, 600, 0xFFC080, arial(14.25)),
    button("Com", 3, "Aggettivo", 5760, 1635, 2100, 600, 0xFFFFC0, arial(14.25)),
    button("Com", 4, "Pronome", 5775, 2235, 2100, 600, 0xFFFF80, arial(14.25)),
    button("Com", 5, "Verbo", 5775, 2835, 2100, 600, 0x80FF80, arial(14.25)),
    button("Com", 6, "Avverbio  e locuzione avv.", 5715, 3615, 2220, 842, 0xC0C000, arial(12)),
    button("Com", 7, "Preposizione  e locuzione prep.", 5715, 4440, 2220, 842, 0x00FF00, arial(12)),
    button("Com", 8, "Congiunzione  e locuzione cong.", 5715, 5280, 2220, 842, 0x8080FF, arial(12)),
    button("Com", 9, "Esclamazione  e locuzione escl.", 5715, 6120, 2220, 842, 0xFF00FF, arial(12)),
    button("art", 1, "Comune", 5655, 435, 2175, 825, 0xC0FFC0, arial(12)),
    button("art", 2, "Proprio", 5655, 1215, 2175, 900, 0xFFFFC0, arial(12)),
    button("art", 3, "Collettivo", 5655, 2070, 2175, 915, 0xAE8C62, arial(12)),
    button("Masfem", 1, "Inanimato   ", 5565, 390, 2355, 1035, 0x808080, arial(12)),
    button("Masfem", 2, "Animato ", 5565, 1395, 2370, 990, 0x00FF00, arial(12)),
    button("Singplu", 1, "Maschile", 5625, 435, 2250, 960, 0x00C0C0, arial(12)),
    button("Singplu", 2, "Femminile", 5610, 1365, 2265, 1095, 0xFFC0C0, arial(12)),
    button("xy", 1, "Singolare", 5580, 420, 2340, 945, 0xFFFFFF, arial(12)),
    button("xy", 2, "Plurale", 5580, 1350, 2340, 1005, 0xFF80FF, arial(12)),
    // Above the part-of-speech buttons: right after load both groups are
    // shown disabled, and the pupil sees the first step's two buttons.
    button("Com10", 0, "PARTE VARIABILE", 5400, 405, 2670, 3120, 0xFFFF00, arial(14.25)),
    button("Com11", 0, "PARTE  INVARIABILE", 5415, 3570, 2655, 3495, 0xFF8080, arial(14.25)),

    frame("Frame5", "", 30, 8040, 12300, 700, 0x0000FF, {}, arial(8.25, regular)),
    inFrame(fittedLabel("Lbclock", "0", 675, 225, 195, 435, white, arial(18)), "Frame5"),
    inFrame(frame("Frame1", "risposte", 1575, 135, 1350, 650, {}, {}, arial(9.75)), "Frame5"),
    inFrame(fittedLabel("Lrisposte", "_", 540, 135, 1275, 1380, {}, arial(18)), "Frame1"),
    inFrame(frame("Frame2", "errori", 3015, 135, 1230, 650, {}, darkRed, arial(9.75)), "Frame5"),
    inFrame(fittedLabel("Lerrori", "_", 405, 135, 795, 435, darkRed, arial(18)), "Frame2"),
    inFrame(frame("Frame3", "errori %", 4365, 135, 1440, 650, {}, darkRed, arial(9.75)), "Frame5"),
    inFrame(rightAligned(fittedLabel("Lpercentuale", "_", 315, 180, 180, 360, darkRed, arial(15.75))), "Frame3"),
    inFrame(fittedLabel("Label8", "%", 1035, 135, 255, 360, darkRed, arial(15.75)), "Frame3"),
    inFrame(fittedLabel("Label1", "n° della domanda", 5895, 225, 2865, 405, white, arial(18, regular)), "Frame5"),
    inFrame(button("Command8", 0, "mostra errori", 8865, 135, 1800, 600, 0xFFC0C0, arial(12)), "Frame5"),
    inFrame(button("FINE", 0, "FINE", 10665, 135, 1590, 600, 0x00C0C0, {DesignFamily::MsSansSerif, 18, bold}),
            "Frame5"),

    // Never shown: handlers address them, the pupil never sees them.
    hidden(frame("Frame4", "tempo ", 10890, 7560, 1350, 735, {}, {}, arial(9.75))),
    inFrame(opaque(fittedLabel("MOSTRATEMPO", "_", 450, 225, 180, 360, {}, arial(15.75)), {}), "Frame4"),
    hidden(standardFace(button("comaiuto", 0, "Aiuto ?", 10980, 7605, 1335, 675, 0, arial(12)))),
});

} // namespace

std::span<const ControlSpec> FormBDesign::controls()
{
    return design;
}
