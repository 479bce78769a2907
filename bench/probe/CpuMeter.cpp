#include "CpuMeter.h"

#include "Report.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

namespace {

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
        if (schedstat.isEmpty())
            continue;
        CpuReading::Thread thread;
        thread.runNs = schedstat.section(QLatin1Char(' '), 0, 0).toLongLong();
        thread.name = tid.toInt() == self ? QStringLiteral("main") : readLine(base + QStringLiteral("/comm"));
        reading.threads.emplace(tid.toInt(), thread);
    }
    return reading;
}

double threadCpuUs()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

void reportCpu(const QString &prefix, const CpuReading &before, const CpuReading &after)
{
    const double wall = double(after.wallNs - before.wallNs) / 1e9;
    if (wall <= 0)
        return;
    report(prefix + QStringLiteral(".wall"), wall);
    report(prefix + QStringLiteral(".process"), 100.0 * (after.processSeconds - before.processSeconds) / wall);
    // Threads with the same name (the sound library's helpers) are summed.
    std::map<QString, std::int64_t> byName;
    for (const auto &[tid, thread] : after.threads) {
        const auto earlier = before.threads.find(tid);
        const std::int64_t ran = thread.runNs - (earlier != before.threads.end() ? earlier->second.runNs : 0);
        byName[thread.name] += ran;
    }
    for (const auto &[name, ran] : byName) {
        if (ran > 0)
            report(prefix + QStringLiteral(".thread"),
                   QString::number(100.0 * double(ran) / 1e9 / wall, 'g', 6) + QLatin1Char(' ') + name);
    }
}
