# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Medians and the printed table of figures against their goals."""

import math


def median(values):
    values = sorted(v for v in values if not math.isnan(v))
    if not values:
        return float("nan")
    middle = len(values) // 2
    return values[middle] if len(values) % 2 else (values[middle - 1] + values[middle]) / 2


def quantile(values, q):
    values = sorted(v for v in values if not math.isnan(v))
    if not values:
        return float("nan")
    return values[min(len(values) - 1, int(q * len(values)))]


def spread(values):
    """The range between the tenth and the ninetieth percentile."""
    values = [v for v in values if not math.isnan(v)]
    if len(values) < 2:
        return None
    return quantile(values, 0.9) - quantile(values, 0.1)


class Row:
    """One figure. goal is (limit, compared) where compared is the value that
    the limit applies to; verdict is PASS when compared <= limit."""

    def __init__(self, name, value, unit, baseline=None, ratio=None, goal_text="", limit=None,
                 compared=None, note="", spread=None):
        self.name = name
        self.value = value
        self.unit = unit
        self.baseline = baseline
        self.ratio = ratio
        self.goal_text = goal_text
        self.limit = limit
        self.compared = compared if compared is not None else value
        self.note = note
        self.spread = spread

    def verdict(self):
        if self.limit is None:
            return ""
        if self.compared is None or math.isnan(self.compared):
            return "n/a"
        return "PASS" if self.compared <= self.limit else "MISS"


def number(value, digits):
    if value is None:
        return ""
    if math.isnan(value):
        return "n/a"
    return f"{value:.{digits}f}"


def render(rows, digits):
    header = ("figure", "frasolino", "spread", "floor", "ratio", "goal", "")
    cells = [header]
    for row in rows:
        d = digits.get(row.unit, 2)
        cells.append((row.name,
                      f"{number(row.value, d)} {row.unit}",
                      f"±{number(row.spread / 2, d)}" if row.spread is not None else "",
                      f"{number(row.baseline, d)} {row.unit}" if row.baseline is not None else "",
                      f"{number(row.ratio, 2)}x" if row.ratio is not None else "",
                      row.goal_text,
                      row.verdict()))
    widths = [max(len(r[i]) for r in cells) for i in range(len(header))]
    lines = []
    for k, r in enumerate(cells):
        lines.append("  ".join(c.ljust(w) if i == 0 else c.rjust(w) if i < 5 else c.ljust(w)
                               for i, (c, w) in enumerate(zip(r, widths))).rstrip())
        if k == 0:
            lines.append("  ".join("-" * w for w in widths))
    return "\n".join(lines)
