// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/SpokenSentence.h"

#include "services/SpokenWords.h"

#include <algorithm>

// Repeats are counted on bare words, ignoring case: «Dal» and «dal,» are the same word. The word
// itself is among them, so only a count of two or more calls for its position.
QString wordToClassify(const QStringList &words, int position)
{
    const QString word = bareWord(words.value(position - 1));
    const auto same = std::ranges::count_if(
        words, [&word](const QString &other) { return bareWord(other).compare(word, Qt::CaseInsensitive) == 0; });
    if (same < 2)
        return QStringLiteral("Parola da classificare: «%1».").arg(word);
    // Entries with nothing left once bare are not counted.
    const auto total = std::ranges::count_if(words, [](const QString &w) { return !bareWord(w).isEmpty(); });
    return QStringLiteral("Parola %1 di %2: «%3».").arg(position).arg(total).arg(word);
}
