// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoryMap.h"

#include "Report.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <vector>

void reportMemoryMap()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    // A mapping's header line starts with its address range; its Rss line follows.
    static const QRegularExpression header(QStringLiteral("^[0-9a-f]+-[0-9a-f]+ "));
    std::map<QString, long> byName;
    QString current;
    // A /proc file tells no size, so it is read whole rather than to atEnd().
    const QList<QByteArray> lines = smaps.readAll().split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (header.match(line).hasMatch()) {
            const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QString path = fields.size() > 5 ? fields.mid(5).join(QLatin1Char(' ')) : QString();
            if (path.isEmpty())
                current = QStringLiteral("[anonymous]");
            else if (path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("/memfd:")))
                current = QFileInfo(path).fileName();
            else
                current = path;
        } else if (line.startsWith(QLatin1String("Rss:"))) {
            byName[current] += line.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty).toLong();
        }
    }
    std::vector<std::pair<long, QString>> sorted;
    for (const auto &[name, kib] : byName)
        if (kib > 0)
            sorted.emplace_back(kib, name);
    std::sort(sorted.rbegin(), sorted.rend());
    for (const auto &[kib, name] : sorted)
        report(QStringLiteral("rss-map"), QString::number(kib) + QLatin1Char(' ') + name);
}
