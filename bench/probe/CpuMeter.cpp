// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CpuMeter.h"

#include "Report.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

// Turns two snapshots of the process's CPU counters into percentages of one core. readCpu takes a
// snapshot of the clock, the process total and each listed task's run time; CpuIntervals::add sums
// the differences between two of them, and report divides the sums by the wall time. The counters
// only grow, so the earlier snapshot must be passed first. reportCpu does the whole job for a
// single interval.
QString readLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readLine()).trimmed();
}

} // namespace

CpuReading readCpu()
{
    CpuReading reading;
    reading.wallNs = monotonicNs();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    reading.processSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                             + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    const int self = int(getpid());
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString base = tasks.filePath(tid);
        const QString schedstat = readLine(base + QStringLiteral("/schedstat"));
        // A thread can end after the directory was listed; its file then no longer opens and the
        // thread is left out.
        if (schedstat.isEmpty())
            continue;
        CpuReading::Thread thread;
        thread.runNs = schedstat.section(QLatin1Char(' '), 0, 0).toLongLong();
        // On Linux the main thread's id equals the process id.
        thread.name = tid.toInt() == self ? QStringLiteral("main") : readLine(base + QStringLiteral("/comm"));
        reading.threads.emplace(tid.toInt(), thread);
    }
    return reading;
}

// The scheduler's own count, to the nanosecond: getrusage's split into user
// and system time is rescaled at each call and can step back a little.
double threadCpuUs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

void CpuIntervals::add(const CpuReading &before, const CpuReading &after)
{
    m_wallNs += after.wallNs - before.wallNs;
    m_processSeconds += after.processSeconds - before.processSeconds;
    for (const auto &[tid, thread] : after.threads) {
        const auto earlier = before.threads.find(tid);
        // A thread missing from the earlier reading started in between, so its whole run time
        // counts.
        m_threadNs[thread.name] += thread.runNs - (earlier != before.threads.end() ? earlier->second.runNs : 0);
    }
}

void CpuIntervals::report(const QString &prefix) const
{
    const double wall = double(m_wallNs) / 1e9;
    // With no time elapsed nothing is printed, which also avoids dividing by zero.
    if (wall <= 0)
        return;
    ::report(prefix + QStringLiteral(".wall"), wall);
    ::report(prefix + QStringLiteral(".process"), 100.0 * m_processSeconds / wall);
    for (const auto &[name, ran] : m_threadNs) {
        // 500000000 ns run in 2 s of wall time gives 25.
        if (ran > 0)
            ::report(prefix + QStringLiteral(".thread"),
                     QString::number(100.0 * double(ran) / 1e9 / wall, 'g', 6) + QLatin1Char(' ') + name);
    }
}

void reportCpu(const QString &prefix, const CpuReading &before, const CpuReading &after)
{
    CpuIntervals intervals;
    intervals.add(before, after);
    intervals.report(prefix);
}
