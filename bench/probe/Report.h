// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// The drivers talk to the bench script through their standard output, one
// figure a line: "@name value [value ...]". Anything else on the output is
// ignored by the script.
void report(const QString &name, const QString &values);
void report(const QString &name, double value);

// CLOCK_MONOTONIC in nanoseconds: the same clock the bench script reads, so
// that the times of two processes can be compared.
std::int64_t monotonicNs();
