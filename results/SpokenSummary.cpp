// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/SpokenSummary.h"

#include "services/SpokenSentence.h"

#include <QStringList>

namespace SpokenSummary {

QString grade(const Grade &shown)
{
    QStringList parts;
    // When the screen is only viewed the result is empty, and the errors and answers are left out
    // with it.
    if (!shown.result.isEmpty()) {
        const QString errors = shown.errors == 0   ? QStringLiteral("Nessun errore")
                               : shown.errors == 1 ? QStringLiteral("1 errore")
                                                   : QStringLiteral("%1 errori").arg(shown.errors);
        parts << spokenSentence(shown.result) << QStringLiteral("%1 su %2.").arg(errors).arg(shown.answers);
    }
    if (!shown.newRecord.isEmpty())
        parts << spokenSentence(shown.newRecord);
    // Rows are collected apart from the other parts because commas join them, while spaces join
    // the parts.
    QStringList rows;
    for (const auto &[name, series] : shown.standings) {
        // OTTIMO with 1 series is said as "ottimo 1 serie"; a row with no series is skipped.
        if (series > 0)
            rows << QStringLiteral("%1 %2 serie").arg(name.simplified().toLower()).arg(series);
    }
    // The standings are mentioned even when no row has a series, as "Classifica: nessuna serie."
    parts << QStringLiteral("Classifica: %1.")
                 .arg(rows.isEmpty() ? QStringLiteral("nessuna serie") : rows.join(QStringLiteral(", ")));
    if (shown.bestSeconds)
        parts << QStringLiteral("Tempo migliore %1 secondi.").arg(*shown.bestSeconds);
    return parts.join(QLatin1Char(' '));
}

QString errors(const QList<std::pair<QString, QString>> &rows)
{
    QStringList said;
    for (const auto &[name, count] : rows) {
        bool number = false;
        // toInt sets `number` before it is read on the right of &&. A blank or non-numeric count
        // converts to 0 and is dropped, as is a real 0.
        if (count.toInt(&number) > 0 && number)
            said << name.simplified() + QLatin1Char(' ') + count;
    }
    // This also answers an empty list of rows.
    if (said.isEmpty())
        return QStringLiteral("Nessun errore.");
    return QStringLiteral("Errori: ") + said.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace SpokenSummary
