# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where the controls of the stretched screens lie, from their design in twips.

The start and exercise screens fill the screen and stretch every control by
the ratio of the window's size to its design size: Left and Width with the
horizontal ratio, Top and Height with the vertical one. A control inside a
frame is placed within the frame, which is stretched the same way."""

TWIPS_PER_PIXEL = 15

START_CLIENT = (11880, 8535)
EXERCISE_CLIENT = (12375, 8940)

# (left, top, width, height) in twips within the window's client area.
START = {
    "analisi completa": (1920, 3255, 2655, 1065),
    "   solo   nomi": (6960, 3270, 2580, 1065),
}

_FRAME5 = (30, 8040)


def _in(frame, inner, rect):
    return (frame[0] + inner[0] + rect[0], frame[1] + inner[1] + rect[1], rect[2], rect[3])


EXERCISE = {
    "Com10": (5400, 405, 2670, 3120),
    "Com11": (5415, 3570, 2655, 3495),
    "Com1": (5745, 405, 2100, 645),
    "Com2": (5760, 1035, 2100, 600),
    "Com3": (5760, 1635, 2100, 600),
    "Com4": (5775, 2235, 2100, 600),
    "Com5": (5775, 2835, 2100, 600),
    "Com6": (5715, 3615, 2220, 842),
    "Com7": (5715, 4440, 2220, 842),
    "Com8": (5715, 5280, 2220, 842),
    "Com9": (5715, 6120, 2220, 842),
    "art1": (5655, 435, 2175, 825),
    "art2": (5655, 1215, 2175, 900),
    "art3": (5655, 2070, 2175, 915),
    "Masfem1": (5565, 390, 2355, 1035),
    "Masfem2": (5565, 1395, 2370, 990),
    "Singplu1": (5625, 435, 2250, 960),
    "Singplu2": (5610, 1365, 2265, 1095),
    "xy1": (5580, 420, 2340, 945),
    "xy2": (5580, 1350, 2340, 1005),
    "VIA": (5445, 7110, 6840, 870),
    "AVVISO": (0, 0, 12360, 420),
    "gratifica": (8160, 4920, 150, 660),
    "Frame5": (30, 8040, 12300, 700),
    "Lrisposte": _in(_FRAME5, (1575, 135), (540, 135, 1275, 1380)),
    "Lerrori": _in(_FRAME5, (3015, 135), (405, 135, 795, 435)),
    "Lpercentuale": _in(_FRAME5, (4365, 135), (315, 180, 180, 360)),
    "Lbclock": _in(_FRAME5, (0, 0), (675, 225, 195, 435)),
    "Command8": _in(_FRAME5, (0, 0), (8865, 135, 1800, 600)),
    "FINE": _in(_FRAME5, (0, 0), (10665, 135, 1590, 600)),
}
_STAIRCASE = [(135, 450), (225, 810), (315, 1170), (405, 1530), (495, 1890), (585, 2250), (675, 2610), (765, 2970),
              (855, 3330), (945, 3690), (1035, 4050), (1125, 4410), (1215, 4725), (1305, 5040), (1395, 5355),
              (1485, 5670), (1575, 6030), (1665, 6390), (1710, 6705), (1755, 7020), (1845, 7335), (1890, 7650)]
for _i, (_left, _top) in enumerate(_STAIRCASE, start=1):
    EXERCISE[f"Lbmostra{_i}"] = (_left, _top, 75, 330)
for _k, _top in enumerate((495, 1230, 1950, 2670, 3390, 4110), start=1):
    EXERCISE[f"display{_k}"] = (10140, _top, 2175, 735)

# A spot of bare window background on the exercise screen, clear of every
# control at any size: between the word staircase and the answer column.
EXERCISE_BACKGROUND = (4500, 800, 15, 15)

# Captions of the answer buttons, by design name.
CAPTIONS = {
    "Com10": "PARTE VARIABILE", "Com11": "PARTE  INVARIABILE",
    "Com1": "Articolo", "Com2": "Nome", "Com3": "Aggettivo", "Com4": "Pronome", "Com5": "Verbo",
    "Com6": "Avverbio  e locuzione avv.", "Com7": "Preposizione  e locuzione prep.",
    "Com8": "Congiunzione  e locuzione cong.", "Com9": "Esclamazione  e locuzione escl.",
    "art1": "Comune", "art2": "Proprio", "art3": "Collettivo",
    "Masfem1": "Inanimato   ", "Masfem2": "Animato ",
    "Singplu1": "Maschile", "Singplu2": "Femminile",
    "xy1": "Singolare", "xy2": "Plurale",
    "VIA": "VIA", "Command8": "mostra errori", "FINE": "FINE",
}

# Grade screen (not stretched): the first dot of each row, in twips within
# its client area, and the level colours.
GRADE_DOT_LEFT, GRADE_DOT_STEP, GRADE_DOT_SIZE = 4500, 225, 195
GRADE_ROWS = {  # voto: (row top, colour, result text)
    5: (2600, "FFFF00", "ottimo!!!"),
    4: (3100, "00C000", "distinto!! "),
    3: (3600, "80FF80", "buono!"),
    2: (4100, "C0FFFF", "sufficiente"),
    1: (4600, "FF8080", "occorre esercitarsi"),
}
GRADE_BACKGROUND = "C0C0C0"


class Stretched:
    """A stretched screen as it lies on the display: its window's rectangle and
    the design size of its client area."""

    def __init__(self, window_rect, client_twips):
        self.x, self.y, self.w, self.h = window_rect
        self.fx = self.w / (client_twips[0] / TWIPS_PER_PIXEL)
        self.fy = self.h / (client_twips[1] / TWIPS_PER_PIXEL)

    def rect(self, twips):
        left, top, width, height = twips
        return (self.x + left / TWIPS_PER_PIXEL * self.fx, self.y + top / TWIPS_PER_PIXEL * self.fy,
                width / TWIPS_PER_PIXEL * self.fx, height / TWIPS_PER_PIXEL * self.fy)

    def centre(self, twips):
        x, y, w, h = self.rect(twips)
        return x + w / 2, y + h / 2

    def top_left(self, twips):
        return self.rect(twips)[:2]


def unstretched(window_x, window_y, left, top):
    """A point of a screen shown at its design size, in twips, on the display."""
    return window_x + left / TWIPS_PER_PIXEL, window_y + top / TWIPS_PER_PIXEL
