// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/Record.h"

#include "results/Levels.h"

#include <cmath>

qint16 recordSeconds(double seriesSeconds)
{
    // Cutting to tenths first can change the result: 94.57 becomes 94.5 and then 94, not 95.
    const double tenths = std::floor(seriesSeconds * 10.0) / 10.0;
    const double whole = std::floor(tenths);
    const double fraction = tenths - whole;
    double rounded = whole;
    // A half has an exact binary value, so comparing with == works here.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        rounded = whole + 1.0;
    return static_cast<qint16>(rounded);
}

RecordUpdate updateRecord(int voto, double seriesSeconds, qint16 temporecord)
{
    // The unrounded time is compared: against a record of 95, 94.99 is a new record and is stored
    // as 95 again.
    if (voto == bestGrade && seriesSeconds < temporecord)
        return {true, recordSeconds(seriesSeconds)};
    return {false, temporecord};
}
