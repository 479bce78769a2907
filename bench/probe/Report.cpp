#include "Report.h"

#include <cstdio>
#include <ctime>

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
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}
