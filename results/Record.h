// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The best time of an error-free series, in whole seconds. Only a series
// graded 5 (no wrong answer) that is strictly faster than the record sets a
// new one.
// The record every run starts with: the first error-free series faster than
// this sets the first best time.
constexpr qint16 firstRecordLimit = 200;

struct RecordUpdate
{
    bool newRecord = false;
    qint16 temporecord = 0;
};

RecordUpdate updateRecord(int voto, double seriesSeconds, qint16 temporecord);

// The whole seconds a new record stores: the time cut down to tenths of a
// second, then rounded to the nearest second, halves to the even one
// (94.95 -> 94.9 -> 95, 95.5 -> 96, 94.5 -> 94).
qint16 recordSeconds(double seriesSeconds);
