#pragma once

#include <QRgb>
#include <QStringView>

#include <array>

// The controls of the start screen as designed, in the order in which the
// screen registers them for scaling. Geometry in twips within the client area.
enum class StartControlKind {
    Label,        // transparent, centred, sizes itself to its caption
    WrappedLabel, // transparent, centred, text wrapped inside its fixed box
    Button,       // drawn in its own background colour
};

struct StartControl
{
    const char *name;
    StartControlKind kind;
    QStringView caption;
    double left, top, width, height;
    double points;
    int weight;        // labels: Bookman Old Style semibold 600 or heavy 900; buttons: MS Sans Serif bold
    QRgb background;   // buttons only
};

inline constexpr QRgb inizialeBackground = 0x3C50DB;
inline constexpr QRgb inizialeLabelText = 0xFFFF00;
inline constexpr double inizialeClientWidth = 11880;
inline constexpr double inizialeClientHeight = 8535;

inline constexpr std::array<StartControl, 8> inizialeControls{{
    {"Label1", StartControlKind::Label, u"Frasolino", 3660, 5625, 4485, 480, 20.25, 600, 0},
    {"Label2", StartControlKind::Label, u"NOMI", 5220, 690, 1605, 660, 27.75, 600, 0},
    {"Label5", StartControlKind::WrappedLabel,
     u"Scegli se desideri fare un'analisi comprendente tutte le parti del discorso o solo i nomi.",
     1695, 1995, 8265, 855, 15.75, 600, 0},
    {"Label4", StartControlKind::Label, u"Progetto didattico: gruppo Frasolino", 2835, 6720, 5955, 330, 14.25, 900, 0},
    {"Label6", StartControlKind::Label, u"Idea originale: gruppo Frasolino", 3060, 6240, 5655, 330, 14.25, 900, 0},
    {"Label3", StartControlKind::Label, u"Sviluppo del programma: gruppo Frasolino", 2250, 7200, 7425, 330, 14.25, 900,
     0},
    {"Command1", StartControlKind::Button, u"analisi completa", 1920, 3255, 2655, 1065, 24, 700, 0xFFFF80},
    {"Command2", StartControlKind::Button, u"   solo   nomi", 6960, 3270, 2580, 1065, 24, 700, 0xC0FFC0},
}};
