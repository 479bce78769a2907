// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <map>

// CPU time of this process, in total (getrusage, all threads) and per thread
// (the scheduler's nanosecond run time of each task), so that a figure can be
// split between the window thread and the sound threads.
struct CpuReading
{
    std::int64_t wallNs = 0;
    double processSeconds = 0;
    struct Thread
    {
        QString name;
        std::int64_t runNs = 0;
    };
    std::map<int, Thread> threads; // by thread id
};

CpuReading readCpu();

// CPU time used so far by the calling thread, in microseconds.
double threadCpuUs();

// CPU used over one or more intervals, each between two readings. Threads of
// the same name (the sound library's helpers) are added together.
class CpuIntervals
{
public:
    void add(const CpuReading &before, const CpuReading &after);
    // Reports, as percent of one core over the intervals' wall time:
    // "@<prefix>.wall <s>", "@<prefix>.process <pct>" and one
    // "@<prefix>.thread <pct> <name>" per thread that ran, the window thread
    // named "main".
    void report(const QString &prefix) const;

private:
    std::int64_t m_wallNs = 0;
    double m_processSeconds = 0;
    std::map<QString, std::int64_t> m_threadNs;
};

void reportCpu(const QString &prefix, const CpuReading &before, const CpuReading &after);
