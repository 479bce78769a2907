// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Report.h"

#include <chrono>
#include <cstdio>

void report(const QString &name, const QString &values)
{
    std::printf("@%s %s\n", qPrintable(name), qPrintable(values));
    std::fflush(stdout);
}

void report(const QString &name, double value)
{
    report(name, QString::number(value, 'g', 12));
}

std::int64_t monotonicNs()
{
    // libstdc++'s steady clock on Linux is CLOCK_MONOTONIC.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
