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

// Reports, as percent of one core over the wall time between the readings:
// "@<prefix>.process <pct>" and one "@<prefix>.thread <pct> <name>" per thread
// that ran, the window thread named "main".
void reportCpu(const QString &prefix, const CpuReading &before, const CpuReading &after);
