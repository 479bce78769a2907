// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// A text said on its own as a sentence: blanks tidied, and a full stop unless
// it already ends as a sentence ends ("buono!" stays, "Nome" becomes "Nome.").
inline QString spokenSentence(const QString &text)
{
    const QString t = text.simplified();
    if (t.isEmpty() || t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char('!')) || t.endsWith(QLatin1Char('?')))
        return t;
    return t + QLatin1Char('.');
}

// The word at position (from 1) of a sentence's words, as the pupil hears
// what to classify: bare of its punctuation, in quotes, "Parola da
// classificare: «Luca»."; a word that occurs more than once in the sentence
// also says which of them, "Parola 11 di 22: «dal».".
QString wordToClassify(const QStringList &words, int position);
