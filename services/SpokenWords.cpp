// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/SpokenWords.h"

namespace {

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

bool isElided(const QString &word)
{
    return !word.isEmpty() && isApostrophe(word.back());
}

// Punctuation around a word; an apostrophe belongs to the word.
bool isStray(QChar c)
{
    return (c.isPunct() || c.isSymbol()) && !isApostrophe(c);
}

} // namespace

QString readableSentence(const QStringList &words)
{
    QString sentence;
    bool runOn = true; // nothing to separate from before the first word
    for (const QString &raw : words) {
        const QString word = raw.simplified();
        if (word.isEmpty())
            continue;
        if (!runOn)
            sentence += QLatin1Char(' ');
        sentence += word;
        runOn = isElided(word);
    }
    return sentence;
}

QString bareWord(const QString &word)
{
    const QString w = word.simplified();
    qsizetype first = 0;
    qsizetype last = w.size();
    while (first < last && (isStray(w.at(first)) || w.at(first).isSpace()))
        ++first;
    while (last > first && (isStray(w.at(last - 1)) || w.at(last - 1).isSpace()))
        --last;
    return w.mid(first, last - first);
}
