// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <utility>

class QWidget;

// What the results windows say with the button that takes the focus when they
// open: a screen reader reads the focused control's description, not the
// other labels of the window.
namespace SpokenSummary {

// The grade screen: "sufficiente. Tempo migliore 200 secondi."; a new record
// is said between the two.
QString grade(const QString &result, const QString &newRecord, const QString &bestSeconds);

// The error report: its rows with errors, as (row name, count) pairs shown,
// "Errori: Nome 1, PARTE VARIABILE 2.", or "Nessun errore.".
QString errors(const QList<std::pair<QString, QString>> &rows);

// Puts errors() of the report's rows (Lberrori1.. and RR1..) on the button
// that has its focus (Command1).
void describeReport(QWidget *report);

} // namespace SpokenSummary
