// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The fonts the screens were designed with, mapped to metric-compatible fonts
// that Debian ships: Arial and MS Sans Serif to Liberation Sans
// (fonts-liberation), Bookman Old Style to URW Bookman (fonts-urw-base35).
enum class DesignFamily
{
    Arial,
    MsSansSerif,
    BookmanOldStyle
};

// weight as in the design: 400 regular, 600 semibold, 700 bold, 900 heavy.
QFont designFont(DesignFamily family, double points, int weight = 400, bool italic = false);
