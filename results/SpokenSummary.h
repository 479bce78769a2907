// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// What the results windows say with the button that takes the focus when they
// open: a screen reader reads the focused control's description, not the
// other labels of the window.
namespace SpokenSummary {

// What the grade screen shows, as it is said.
struct Grade
{
    QString result; // the level reached ("buono!"); empty when only viewing
    int errors = 0; // of the series just graded
    int answers = 0;
    QString newRecord;                        // "Nuovo Record!" or empty
    QList<std::pair<QString, int>> standings; // row caption, series ended there
    std::optional<int> bestSeconds;           // none before the first record
};

// "buono! 2 errori su 20. Classifica: ottimo 1 serie, buono 1 serie. Tempo
// migliore 150 secondi.": the level and the errors only for a graded series,
// a new record after them, the rows with series, the best time once there is
// one.
QString grade(const Grade &shown);

// The error report: its rows with errors, as (row name, count) pairs shown,
// "Errori: Nome 1, PARTE VARIABILE 2.", or "Nessun errore.".
QString errors(const QList<std::pair<QString, QString>> &rows);

} // namespace SpokenSummary
